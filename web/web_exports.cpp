// SPDX-License-Identifier: MIT
// What the page calls: the events it routes to the game (as the desktop window's handlers do),
// and the read-only state of the test hook. The sound effects are a module of their own
// (web_sounds.cpp).
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_code.h"
#include "board/daily_board.h"
#include "board/describe.h"
#include "board/keyboard.h"
#include "board/sliding.h"
#include "board/thing.h"
#include "levels/best_scores.h"
#include "levels/hint.h"
#include "levels/commands.h"
#include "levels/level_control.h"
#include "levels/par.h"
#include "levels/session.h"
#include "levels/shared_boards.h"
#include "web/web_main.h"
#include "web/web_settings.h"

using namespace tumbix;

namespace {

std::unique_ptr<web::WebMain> form;

// The game as it takes events: loaded and not ended.
Game* Playing() { return form && !form->ended() ? &form->game() : nullptr; }

const char* Bool(bool b) { return b ? "true" : "false"; }

// The codes run from "A" to the grave accent, which takes in the backslash (a visited "L").
std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

extern "C" {

// The main window's load; run once the page has read its stored files, and again (with a fresh
// game) when the player loads a settings file.
EMSCRIPTEN_KEEPALIVE void tumbix_load() {
    form = std::make_unique<web::WebMain>();
    form->Form_Load();
}

// Mouse-up on a cell or on the Thing: button 1 left, 2 right, 4 middle.
EMSCRIPTEN_KEEPALIVE void tumbix_tile_mouse_up(int index, int button) {
    Game* g = Playing();
    if (!g || index < 0 || index >= CellCount) return;
    ClickCellWithMouse(*g, static_cast<int16_t>(index), static_cast<int16_t>(button));
}

EMSCRIPTEN_KEEPALIVE void tumbix_thing_mouse_up(int button) {
    Game* g = Playing();
    if (!g) return;
    ClickThingWithMouse(*g, static_cast<int16_t>(button));
}

// A key for the board, in the order of BoardKey: left, right, up, down, Home, End, Space, Return.
EMSCRIPTEN_KEEPALIVE void tumbix_board_key(int key) {
    Game* g = Playing();
    if (!g || key < 0 || key > static_cast<int>(BoardKey::Return)) return;
    BoardKeyPress(*g, static_cast<BoardKey>(key));
}

// A tick of the walk timer; WalkStep drops one that comes too late.
EMSCRIPTEN_KEEPALIVE void tumbix_tick() {
    if (Game* g = Playing()) WalkStep(*g);
}

// A menu command of the game, by its Command number (windows.js names them for the page).
EMSCRIPTEN_KEEPALIVE void tumbix_menu(int command) {
    if (Game* g = Playing()) RunMenuCommand(*g, form->ini(), static_cast<Command>(command));
}

// A slice of the par search, between frames and never inside another call into the game; 1 when
// there is no more to do.
EMSCRIPTEN_KEEPALIVE int tumbix_par_work(int units) {
    if (!Playing()) return 1;
    return form->WorkOnPar(units) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tumbix_list_dblclick(int row) {
    if (Game* g = Playing()) PlayListedLevel(*g, static_cast<int16_t>(row));
}

// A dialog's answer, under the number the game opened it with (web_screen.cpp): a button's
// number, or the text of the clipboard or of the board code's field (null for none).
EMSCRIPTEN_KEEPALIVE void tumbix_answer(int id, int value) {
    if (form) form->screen().TakeAnswer(id, value, nullptr);
}
EMSCRIPTEN_KEEPALIVE void tumbix_answer_text(int id, const char* text) {
    if (form) form->screen().TakeAnswer(id, 0, text);
}

// The main window's unload writes: the page is being hidden or closed, or the file downloaded.
EMSCRIPTEN_KEEPALIVE void tumbix_unload_writes() {
    if (form) form->StoreUnloadSettings();
}

// Another tab stored the settings file, which the page has put in the game's folder: the best
// scores it holds are taken and the list shows them.
EMSCRIPTEN_KEEPALIVE void tumbix_take_stored_scores() {
    if (Game* g = Playing()) TakeStoredBestScores(*g);
}

// The settings file becomes the `size` bytes the page holds for it (Module.page.settingsToPut):
// the file the browser stored, before the load; one another tab stored; one the player loaded.
EM_JS(void, JsSettingsToPut, (char* at), { HEAPU8.set(Module.page.settingsToPut(), at); });
EMSCRIPTEN_KEEPALIVE void tumbix_put_settings(int size) {
    if (size < 0) return;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0) JsSettingsToPut(bytes.data());
    web::PutSettings(std::move(bytes));
}

// A cell's words for a screen reader, as the desktop board names it.
EMSCRIPTEN_KEEPALIVE const char* tumbix_cell_text(int index) {
    static std::string text;
    if (!form || index < 0 || index >= CellCount) return "";
    const Cell cell = CellFromIndex(static_cast<int16_t>(index));
    text = DescribeCell(form->game(), cell.col, cell.row);
    return text.c_str();
}

// The test hook's state, as JSON: the board as the engine tool prints it, the Thing's cell, the
// score, the level, whether the Thing walks, the sound switch, and the keyboard cursor.
EMSCRIPTEN_KEEPALIVE const char* tumbix_state() {
    static std::string json;
    if (!form) return "null";
    const Game& g = form->game();
    json = "{\"board\":" + JsonText(g.board.Text()) + ",\"thing\":[" + std::to_string(g.thingCol) + "," +
           std::to_string(g.thingRow) + "],\"score\":" + std::to_string(g.score) +
           ",\"level\":" + std::to_string(g.curLevel) + ",\"walking\":" +
           Bool(g.walkTimer.enabled) + ",\"sound\":" + Bool(g.soundOn) + ",\"cursor\":{\"col\":" +
           std::to_string(g.cursor.col) + ",\"row\":" + std::to_string(g.cursor.row) +
           ",\"shown\":" + Bool(g.cursor.shown) + "},\"ended\":" + Bool(form->ended()) + "}";
    return json.c_str();
}

// The code of the board in play, as Share puts it in a link.
EMSCRIPTEN_KEEPALIVE const char* tumbix_board_code() {
    static std::string code;
    code = form ? CurrentBoardCode(form->game()) : "";
    return code.c_str();
}

// The address's #board=CODE: that board, or the message that says why the code was refused.
EMSCRIPTEN_KEEPALIVE void tumbix_play_board_code(const char* code) {
    Game* g = Playing();
    if (!g || !code) return;
    PlayBoardCodeOrSay(*g, code);
}

// The address's #today.
EMSCRIPTEN_KEEPALIVE void tumbix_todays_board() {
    if (Game* g = Playing()) PlayTodaysBoard(*g, form->ini());
}

// The test hook's view of a date's board, as tumbix-engine today prints it: {level, board, code},
// or null for a text that is no date.
EMSCRIPTEN_KEEPALIVE const char* tumbix_daily_board(const char* date) {
    static std::string json;
    const std::optional<CalendarDate> day = date ? ParseDate(date) : std::nullopt;
    if (!day) return "null";
    const DailyBoard daily = DrawDailyBoard(*day);
    json = "{\"level\":" + std::to_string(daily.level) + ",\"board\":" + JsonText(daily.board.Text()) +
           ",\"code\":" + JsonText(BoardCode(daily.level, daily.board).value_or("")) + "}";
    return json.c_str();
}

// The test hook's par, as JSON: whether the search of the board in play has reported, and the
// end-of-level line for it. Apart from the state, which must not change while nothing moves.
EMSCRIPTEN_KEEPALIVE const char* tumbix_par() {
    static std::string json;
    if (!form) return "null";
    const Game& g = form->game();
    json = std::string("{\"done\":") + Bool(g.par.done) + ",\"line\":" + JsonText(ParLine(g.par)) + "}";
    return json.c_str();
}

}  // extern "C"
