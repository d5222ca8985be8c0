#pragma once
// Writes small PNG pictures for tests (stored deflate blocks: valid, not compressed).
#include <cstdint>
#include <string>
#include <vector>

std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba);
// A picture whose pixel (x, y) is (x, y, x ^ y, 255), as bytes of RGBA, top row first.
std::vector<uint8_t> TestPattern(int width, int height);
