// Sounds, movies and pictures made on the spot, and ways to measure what comes out of the mixer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Color.h"

// A sine wave of half the full amplitude.
struct TestTone {
  static constexpr float kAmplitude = 0.5f;

  float hertz = 440;
  float seconds = 1;
  int sampleRate = 44'100;
};

// The content of a mono file; `format` is "wav", "ogg" or "mp3".
std::string MakeSoundFile(const char* format, TestTone tone = {});

// The content of an MP4 file of 64x64 pixels that lasts as long as its tone. The upper half shows
// each of the colours for an equal time; the lower half is white.
std::string MakeMovieFile(const std::vector<velto::Color32>& colors, TestTone tone = {});

// Of the newest seconds of the mix.
struct MixMeasure {
  float peak = 0;
  float hertz = 0;           // of the part that is not silent
  float audibleSeconds = 0;  // from its first to its last sample that is not silent
  float silentEnd = 0;       // the seconds after that
};
MixMeasure MeasureMix(float seconds, int channel = 0);

// The content of a PNG file of `side` x `side` pixels of one opaque colour.
std::string MakePngFile(velto::Color32 color, int side = 4);

// A template whose sprite renderer shows the sprite at that path, as picture loaders expect.
std::string MakeSpriteTemplate(std::string_view sprite);
