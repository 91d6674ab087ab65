// SPDX-License-Identifier: MIT
// The INI reader and writer under Z_INI. Reads stream the file once and stop at their entry; a
// write, of one entry or of several, is planned from one pass over the old file and applied in
// one copy of it.
#include "settings/ini_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string_view>

namespace tumbix {

namespace {

// Tables rather than comparisons: every read looks at every character near the ends of the lines
// it passes, and the fuzz targets trace each comparison.
struct CharTables {
    bool blank[256] = {};
    char lower[256] = {};
    constexpr CharTables() {
        // Blanks trimmed around names and values. A CR counts as one, so CR LF and LF files read
        // alike.
        blank[static_cast<unsigned char>(' ')] = blank[static_cast<unsigned char>('\t')] =
            blank[static_cast<unsigned char>('\r')] = true;
        for (int c = 0; c < 256; ++c) {
            lower[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
};
constexpr CharTables Chars;

bool IsBlank(char c) { return Chars.blank[static_cast<unsigned char>(c)]; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char LowerAscii(char c) { return Chars.lower[static_cast<unsigned char>(c)]; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// Names that SameName takes as one are one key of a map.
std::string NameId(std::string_view name) {
    std::string id(name);
    for (char& c : id) c = LowerAscii(c);
    return id;
}

std::string WithoutLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c != '\r' && c != '\n') out.push_back(c);
    }
    return out;
}

// What a line of the file is, judged from its kept part alone, so that a read and a write always
// agree on it.
enum class LineKind { Other, Section, Entry };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;  // section name or key
    std::string_view rest;  // of an entry: all after its "="

    // Trimmed only when asked for: most entries a read passes are not the one it wants.
    std::string_view Value() const { return Trim(rest); }
};

ParsedLine ParseLine(std::string_view text) {
    ParsedLine parsed;
    std::string_view t = Trim(text);
    if (t.empty() || t.front() == ';') return parsed;
    if (t.front() == '[') {
        // A line that opens with "[" is never an entry; without a "]" it is ignored.
        std::size_t close = t.find(']');
        if (close != std::string_view::npos) {
            parsed.kind = LineKind::Section;
            parsed.name = Trim(t.substr(1, close - 1));
        }
        return parsed;
    }
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return parsed;
    std::string_view key = Trim(t.substr(0, eq));
    if (key.empty()) return parsed;
    parsed.kind = LineKind::Entry;
    parsed.name = key;
    parsed.rest = t.substr(eq + 1);
    return parsed;
}

// A line as a reader of the file sees it: its kept part, without its LF.
ParsedLine ParseWrittenLine(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    return ParseLine(line.substr(0, MaxKeptLineLength));
}

// Editors on other systems often start a UTF-8 file with a byte-order mark; it is not part of the
// first line's text, or it would hide the first section.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct ScannedLine {
    std::string_view text;    // at most MaxKeptLineLength characters, line end excluded
    std::uint64_t start = 0;  // file offset of the line's first byte
    std::uint64_t end = 0;    // file offset just past the line's end (its LF included)
    bool hasLineEnd = false;  // false only for a last line without LF

    // The text a reader and a writer judge the line by: without a leading byte-order mark on the
    // file's first line. The mark itself stays in the file, as part of the bytes before the line.
    std::string_view Parsable() const {
        std::string_view t = text;
        if (start == 0 && t.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
            t.remove_prefix(ByteOrderMark.size());
        }
        return t;
    }
};

// Hands out the lines of a file one at a time. A line's text is a view into the input's bytes
// when it lies within one piece of them, else a copy; either stays valid until the next line.
class LineScanner {
public:
    explicit LineScanner(IniInput& in) : in_(in) {}

    // False at the end of the file or on a read error (see failed()).
    bool Next(ScannedLine& line) {
        line.start = offset_;
        line.hasLineEnd = false;
        line.text = {};
        spill_.clear();
        bool any = false;
        bool spilled = false;
        for (;;) {
            if (pos_ == piece_.size() && !Refill()) break;
            any = true;
            const char* begin = piece_.data() + pos_;
            const std::size_t avail = piece_.size() - pos_;
            const void* lf = std::memchr(begin, '\n', avail);
            const std::size_t take =
                lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : avail;
            if (lf && !spilled) {
                line.text = std::string_view(begin, std::min(take, MaxKeptLineLength));
            } else if (spill_.size() < MaxKeptLineLength) {
                spill_.append(begin, std::min(take, MaxKeptLineLength - spill_.size()));
            }
            Advance(take);
            if (lf) {
                Advance(1);
                line.hasLineEnd = true;
                break;
            }
            // The rest of the line lies in the next piece, which replaces this one.
            spilled = true;
        }
        if (spilled) line.text = spill_;
        line.end = offset_;
        return any && !failed_;
    }

    // Moves on to the start of the next line that holds a "[" (or to the end of the file): only
    // such a line can open a section, so a reader looking for one passes the others unread.
    void SkipToPossibleSection() {
        std::uint64_t lineStart = offset_;
        for (;;) {
            if (pos_ == piece_.size() && !Refill()) return;
            const char* begin = piece_.data() + pos_;
            const std::size_t avail = piece_.size() - pos_;
            const void* found = std::memchr(begin, '[', avail);
            const std::size_t upTo =
                found ? static_cast<std::size_t>(static_cast<const char*>(found) - begin) : avail;
            if (const void* lf = memrchr(begin, '\n', upTo)) {
                lineStart = offset_ + static_cast<std::size_t>(static_cast<const char*>(lf) - begin) + 1;
            }
            if (!found) {
                Advance(avail);
                continue;
            }
            // Back to the start of that line, which may lie in an earlier piece of the input.
            const std::uint64_t pieceStart = offset_ - pos_;
            if (lineStart >= pieceStart) {
                pos_ = static_cast<std::size_t>(lineStart - pieceStart);
            } else {
                piece_ = {};
                pos_ = 0;
            }
            offset_ = lineStart;
            return;
        }
    }

    bool failed() const { return failed_; }

private:
    bool Refill() {
        if (eof_ || failed_) return false;
        if (!in_.ReadAt(offset_, piece_)) {
            failed_ = true;
            return false;
        }
        pos_ = 0;
        if (piece_.empty()) {
            eof_ = true;
            return false;
        }
        return true;
    }
    void Advance(std::size_t n) {
        pos_ += n;
        offset_ += n;
    }

    IniInput& in_;
    std::string_view piece_;
    std::string spill_;
    std::size_t pos_ = 0;
    std::uint64_t offset_ = 0;
    bool eof_ = false;
    bool failed_ = false;
};

// Whether a line can be a section header or an entry named `key`: either begins, after blanks,
// with what it is named, so any other line is passed without parsing it.
bool MayBeHeaderOrEntry(std::string_view text, std::string_view key) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && text[i] == '[') return true;
    return SameName(text.substr(i, key.size()), key);
}

// Walks the lines of the first section named `section` (duplicates of a section are ignored:
// the first one counts). `visit` gets each parsed line of that section and returns true to stop;
// with `onlyKey` set, only the section's entries of that name reach it. Returns false when the
// file cannot be read or has no such section.
template <typename Visit>
bool WalkFirstSection(IniStorage& storage, const std::string& file, std::string_view section,
                      std::optional<std::string_view> onlyKey, Visit visit) {
    std::unique_ptr<IniInput> in = storage.OpenForReading(file);
    if (!in) return false;
    LineScanner scanner(*in);
    ScannedLine line;
    bool inside = false;
    for (;;) {
        if (!inside) scanner.SkipToPossibleSection();
        if (!scanner.Next(line)) break;
        if (inside && onlyKey && !MayBeHeaderOrEntry(line.Parsable(), *onlyKey)) continue;
        ParsedLine parsed = ParseLine(line.Parsable());
        if (parsed.kind == LineKind::Section) {
            if (inside) return true;
            inside = SameName(parsed.name, section);
            continue;
        }
        if (inside && visit(parsed)) return true;
    }
    return inside && !scanner.failed();
}

// Copies bytes [from, to) of `in` through `append`; to == UINT64_MAX copies up to the end.
template <typename Append>
bool CopyRange(IniInput& in, std::uint64_t from, std::uint64_t to, Append&& append) {
    std::uint64_t at = from;
    while (at < to) {
        std::string_view bytes;
        if (!in.ReadAt(at, bytes)) return false;
        if (bytes.empty()) return to == UINT64_MAX;
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), to - at));
        if (!append(bytes.substr(0, n))) return false;
        at += n;
    }
    return true;
}

// An edit as it goes into the file: no line breaks, names trimmed.
struct CleanEdit {
    std::string section;
    std::string key;
    std::string value;
    const IniEdit* edit;

    std::string Header() const { return "[" + section + "]\r\n"; }
    std::string Line(const std::optional<std::string>& current) const {
        return key + "=" + (edit->valueFrom ? WithoutLineBreaks(edit->valueFrom(current)) : value) +
               "\r\n";
    }
};

std::optional<CleanEdit> Clean(const IniEdit& edit) {
    CleanEdit clean{std::string(Trim(WithoutLineBreaks(edit.section))),
                    std::string(Trim(WithoutLineBreaks(edit.key))), WithoutLineBreaks(edit.value),
                    &edit};
    if (clean.section.empty() || clean.key.empty()) return std::nullopt;
    return clean;
}

// The value a read finds in an entry line.
std::string ReadValue(std::string_view value) { return std::string(value.substr(0, MaxValueLength)); }

// Whether the lines an edit writes are read back as its own section header and its own entry. A
// name that is not (a key with "=" or a leading ";", a section with "]", a name too long to be
// looked at) would make a line that changes how later lines are read; no game entry has such a
// name, and such a write is refused.
bool ReadsBackAsWritten(const CleanEdit& edit) {
    const std::string headerLine = edit.Header();
    const std::string entryLine = edit.key + "=\r\n";
    const ParsedLine header = ParseWrittenLine(headerLine);
    const ParsedLine entry = ParseWrittenLine(entryLine);
    return header.kind == LineKind::Section && header.name == edit.section &&
           entry.kind == LineKind::Entry && entry.name == edit.key;
}

// Edits planned from one pass over the old file. Each edit changes the file as if applied to the
// file the edits before it left: an entry found is replaced where it stands; a
// new entry goes after the last entry of its section as the file stands by then (which may be an
// entry an earlier edit added); a new section goes at the end of the file as it stands by then.
// Lines added are kept as pieces hung on offsets of the old file, in order, and the new file is
// the old one copied once with the pieces put in and the replaced lines swapped.
class RewritePlan {
public:
    explicit RewritePlan(const std::vector<CleanEdit>& edits) {
        for (const CleanEdit& e : edits) {
            Section& s = sections_[NameId(e.section)];
            s.wanted.insert(NameId(e.key));
            longestKey_ = std::max(longestKey_, e.key.size());
        }
    }

    // The one pass over the old file: the first section of each edit's name, the place after its
    // last entry, and the first entry of each edit's key in it. It stops once every such section
    // has been closed by a later header: nothing after that point changes, and nothing goes at
    // the end of the file, since no section is new.
    bool Scan(IniInput& in) {
        LineScanner scanner(in);
        ScannedLine line;
        Section* inside = nullptr;
        std::size_t closed = 0;
        while (scanner.Next(line)) {
            fileEnd_ = line.end;
            lastHasLineEnd_ = line.hasLineEnd;
            const ParsedLine parsed = ParseLine(line.Parsable());
            if (parsed.kind == LineKind::Section) {
                if (inside && ++closed == sections_.size()) {
                    // Not the end of the file: nothing may be put there.
                    fileEnd_ = UINT64_MAX;
                    break;
                }
                inside = nullptr;
                auto found = sections_.find(NameId(parsed.name));
                if (found != sections_.end() && !found->second.exists) {
                    inside = &found->second;
                    inside->exists = true;
                    inside->anchor = Anchor{line.end, NoPiece};
                }
                continue;
            }
            if (!inside || parsed.kind != LineKind::Entry) continue;
            inside->anchor = Anchor{line.end, NoPiece};
            if (parsed.name.size() > longestKey_) continue;
            std::string id = NameId(parsed.name);
            if (inside->wanted.count(id) && !inside->entries.count(id)) {
                inside->entries.emplace(std::move(id),
                                        Entry{line.start, line.end, NoPiece, ReadValue(parsed.Value())});
            }
        }
        return !scanner.failed();
    }

    void Apply(const CleanEdit& edit) {
        Section& s = sections_[NameId(edit.section)];
        const std::string keyId = NameId(edit.key);
        auto found = s.entries.find(keyId);
        if (edit.edit->remove) {
            if (found == s.entries.end()) return;
            // The line gives way to nothing; lines hung after it still follow the line before.
            if (found->second.piece == NoPiece) {
                replaced_[found->second.start] = Replacement{found->second.end, ""};
            } else {
                pieces_[found->second.piece].line.clear();
            }
            s.entries.erase(found);
            return;
        }
        if (found != s.entries.end()) {
            Entry& entry = found->second;
            std::string line = edit.Line(entry.value);
            entry.value = ReadValue(ParseWrittenLine(line).Value());
            if (entry.piece == NoPiece) {
                replaced_[entry.start] = Replacement{entry.end, std::move(line)};
            } else {
                pieces_[entry.piece].line = std::move(line);
            }
            return;
        }
        std::string line = edit.Line(std::nullopt);
        std::string value = ReadValue(ParseWrittenLine(line).Value());
        std::size_t piece = pieces_.size();
        if (s.exists) {
            std::vector<std::size_t>& here = inserted_[s.anchor.at];
            auto after = s.anchor.piece == NoPiece
                             ? here.begin()
                             : std::find(here.begin(), here.end(), s.anchor.piece) + 1;
            here.insert(after, piece);
            pieces_.push_back(Piece{"", std::move(line)});
            s.anchor.piece = piece;
        } else {
            inserted_[fileEnd_].push_back(piece);
            pieces_.push_back(Piece{edit.Header(), std::move(line)});
            s.exists = true;
            s.anchor = Anchor{fileEnd_, piece};
        }
        s.entries.emplace(keyId, Entry{0, 0, piece, std::move(value)});
    }

    // The new file through `append`: the old one (null for none) with the pieces and the
    // replaced lines.
    template <typename Append>
    bool Emit(IniInput* old, Append&& append) {
        // A last line without LF gets one before the first line added after it, unless it was
        // itself replaced by a whole line.
        const bool lastReplaced =
            std::any_of(replaced_.begin(), replaced_.end(),
                        [&](const auto& r) { return r.second.end == fileEnd_; });
        const bool breakAtEnd =
            fileEnd_ > 0 && fileEnd_ != UINT64_MAX && !lastHasLineEnd_ && !lastReplaced;
        std::uint64_t pos = 0;
        auto ins = inserted_.begin();
        auto rep = replaced_.begin();
        auto copyTo = [&](std::uint64_t to) {
            if (!old || to <= pos) return true;
            return CopyRange(*old, pos, to, append);
        };
        while (ins != inserted_.end() || rep != replaced_.end()) {
            // Lines added after the line that ends at an offset come before the line that starts
            // there.
            if (ins != inserted_.end() && (rep == replaced_.end() || ins->first <= rep->first)) {
                if (!copyTo(ins->first)) return false;
                pos = std::max(pos, ins->first);
                if (ins->first == fileEnd_ && breakAtEnd && !append(std::string_view("\r\n"))) {
                    return false;
                }
                for (std::size_t piece : ins->second) {
                    if (!append(std::string_view(pieces_[piece].header)) ||
                        !append(std::string_view(pieces_[piece].line))) {
                        return false;
                    }
                }
                ++ins;
                continue;
            }
            if (!copyTo(rep->first)) return false;
            if (!append(std::string_view(rep->second.line))) return false;
            pos = rep->second.end;
            ++rep;
        }
        return !old || CopyRange(*old, pos, UINT64_MAX, append);
    }

private:
    static constexpr std::size_t NoPiece = SIZE_MAX;

    // A place lines are added: after the old file's line that ends at `at` (piece NoPiece), or
    // after a piece hung on that offset.
    struct Anchor {
        std::uint64_t at = 0;
        std::size_t piece = NoPiece;
    };
    // An entry of the old file, [start, end), or a piece.
    struct Entry {
        std::uint64_t start;
        std::uint64_t end;
        std::size_t piece;
        std::string value;  // as a read finds it now
    };
    struct Section {
        std::set<std::string> wanted;
        bool exists = false;
        Anchor anchor;
        std::map<std::string, Entry> entries;
    };
    struct Piece {
        std::string header;  // a new section's, or empty
        std::string line;
    };
    struct Replacement {
        std::uint64_t end;
        std::string line;
    };

    std::map<std::string, Section> sections_;
    std::size_t longestKey_ = 0;
    std::uint64_t fileEnd_ = 0;
    bool lastHasLineEnd_ = true;
    std::vector<Piece> pieces_;
    std::map<std::uint64_t, std::vector<std::size_t>> inserted_;
    std::map<std::uint64_t, Replacement> replaced_;
};

}  // namespace

std::optional<std::string> ReadIniValue(IniStorage& storage, const std::string& file,
                                        const std::string& section, const std::string& key) {
    std::string_view wantSection = Trim(section);
    std::string_view wantKey = Trim(key);
    std::optional<std::string> value;
    if (wantSection.empty() || wantKey.empty()) return value;
    WalkFirstSection(storage, file, wantSection, wantKey, [&](const ParsedLine& line) {
        if (line.kind != LineKind::Entry || !SameName(line.name, wantKey)) return false;
        value = ReadValue(line.Value());
        return true;
    });
    return value;
}

std::optional<std::string> ReadIniValue(const std::string& file, const std::string& section,
                                        const std::string& key) {
    return ReadIniValue(DiskIniStorage(), file, section, key);
}

std::optional<std::string> ReadIniKeyNames(IniStorage& storage, const std::string& file,
                                           const std::string& section) {
    if (Trim(section).empty()) return std::nullopt;
    std::string names;
    // Lower-cased, so that one lookup per line finds a name seen in any letter case; a section of
    // many repeated keys must not cost a comparison with every name listed so far. A run of one
    // key repeated, the usual form of such a section, needs not even the lookup.
    std::set<std::string> seen;
    std::string last;
    bool full = false;
    bool exists = WalkFirstSection(storage, file, Trim(section), std::nullopt, [&](const ParsedLine& line) {
        if (line.kind != LineKind::Entry) return false;
        std::string id = NameId(line.name);
        if (id == last) return false;
        last = id;
        if (!seen.insert(std::move(id)).second) return false;
        names.append(line.name);
        names.push_back('\0');
        if (names.size() >= MaxValueLength) {
            names.resize(MaxValueLength);
            full = true;
        }
        return full;
    });
    if (!exists) return std::nullopt;
    return names;
}

bool IsWritableEntryName(const std::string& section, const std::string& key) {
    const std::optional<CleanEdit> clean = Clean(IniEdit{section, key, "", nullptr});
    return clean && ReadsBackAsWritten(*clean);
}

IniWriteResult WriteIniValues(IniStorage& storage, const std::string& file,
                              const std::vector<IniEdit>& edits) {
    bool allKept = true;
    std::vector<CleanEdit> clean;
    for (const IniEdit& edit : edits) {
        std::optional<CleanEdit> c = Clean(edit);
        if (c && ReadsBackAsWritten(*c)) {
            clean.push_back(std::move(*c));
        } else {
            allKept = false;
        }
    }
    const auto result = [&](bool written) {
        return written && allKept ? IniWriteResult::Written : IniWriteResult::Failed;
    };
    if (clean.empty()) return result(true);
    if (storage.Refusal(file) != IniRefusal::None) return IniWriteResult::Refused;
    std::unique_ptr<IniOutput> out = storage.OpenForWriting(file);
    if (!out) return IniWriteResult::Failed;
    IniInput* old = out->Old();
    RewritePlan plan(clean);
    if (old && !plan.Scan(*old)) return IniWriteResult::Failed;
    for (const CleanEdit& edit : clean) plan.Apply(edit);
    auto append = [&](std::string_view bytes) { return out->Append(bytes); };
    return result(plan.Emit(old, append) && out->Commit());
}

}  // namespace tumbix
