// SPDX-License-Identifier: MIT
// The five sound effects through the Web Audio API: one channel per effect, the samples
// synthesised by the game's own code (its sound module, which page.js loads once the first board
// is up). A browser lets a page make sound only after a gesture of the player, so the audio
// context is made on the first one, before that gesture's event reaches the game, and the effect
// the event asks for is not lost.
'use strict';

class SoundChannels {
  constructor() {
    this.context = null;
    this.samples = [];   // Float32Array per effect, in channel order
    this.rate = 22050;
    this.buffers = [];   // AudioBuffer per effect, made once
    this.playing = [];   // the source now playing on each channel
    this.requests = [];  // every request, for the test hook: {effect, started}
  }

  // The effects, a Float32Array each, as they come from the sound module, before the first
  // gesture or after it.
  setSamples(rate, samples) {
    this.rate = rate;
    this.samples = samples;
    if (this.context) this.makeBuffers();
  }

  makeBuffers() {
    this.buffers = this.samples.map((data) => {
      const buffer = this.context.createBuffer(1, Math.max(1, data.length), this.rate);
      buffer.getChannelData(0).set(data);
      return buffer;
    });
  }

  // Called on every gesture of the player; only the first one has work to do, and a context the
  // browser has suspended since is resumed.
  unlock() {
    if (!this.context) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      this.context = new Context();
      this.makeBuffers();
    }
    if (this.context.state === 'suspended') this.context.resume().catch(() => {});
  }

  // Play effect n from its start; a request while it still plays starts it again. Before any
  // gesture there is no context and the request goes unheard, as on a machine without sound.
  play(n) {
    const request = { effect: n, started: false };
    this.requests.push(request);
    if (this.requests.length > 1000) this.requests.shift();
    if (!this.context || !this.buffers[n]) return;
    const old = this.playing[n];
    if (old) {
      old.onended = null;
      try { old.stop(); } catch (e) { /* already ended */ }
    }
    const source = this.context.createBufferSource();
    source.buffer = this.buffers[n];
    source.connect(this.context.destination);
    source.onended = () => {
      if (this.playing[n] === source) this.playing[n] = null;
    };
    // A context still resuming plays the source as soon as it runs.
    source.start();
    this.playing[n] = source;
    request.started = true;
  }

  // Sound Effects switched off: whatever still plays falls silent at once.
  stopAll() {
    this.playing.forEach((source, n) => {
      if (!source) return;
      source.onended = null;
      try { source.stop(); } catch (e) { /* already ended */ }
      this.playing[n] = null;
    });
  }
}
