#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Readers for the generated files, written from the formats' definitions rather than from
// the generator's code, so a writer bug is not mirrored by the reader.
namespace assets {

std::string Dir();
std::string PathOf(const std::string& name);
bool ReadFile(const std::string& path, std::vector<uint8_t>& out);

struct PngSize {
    int m_iWidth = 0, m_iHeight = 0;
};
bool ReadPngSize(const std::string& path, PngSize& out);

struct Rgba {
    int m_iWidth = 0, m_iHeight = 0;
    std::vector<uint8_t> m_pixels; // straight RGBA, top row first
};
std::string ReadPng(const std::string& path, Rgba& out);

struct SheetFrame {
    int m_iX = 0, m_iY = 0, m_iWidth = 0, m_iHeight = 0;
    int m_iOffsetX = 0, m_iOffsetY = 0;
    bool m_bRotated = false;
    int m_iColorX = 0, m_iColorY = 0, m_iColorW = 0, m_iColorH = 0;
    int m_iSourceW = 0, m_iSourceH = 0;
};
struct Sheet {
    int m_iFormat = 0;
    std::string m_textureFileName, m_realTextureFileName;
    int m_iWidth = 0, m_iHeight = 0;
    std::map<std::string, SheetFrame> m_frames;
};
// Empty error string on success.
std::string ReadSheet(const std::string& path, Sheet& out);

struct FntChar {
    int m_iX, m_iY, m_iWidth, m_iHeight, m_iXOffset, m_iYOffset, m_iXAdvance, m_iPage;
};
struct Fnt {
    int m_iLineHeight = 0, m_iBase = 0, m_iScaleW = 0, m_iScaleH = 0, m_iPages = 0;
    std::vector<std::string> m_pageFiles;
    std::map<uint32_t, FntChar> m_chars;
    int m_iKerningsDeclared = -1;
    std::vector<std::pair<std::pair<uint32_t, uint32_t>, int>> m_kernings;
};
std::string ReadFnt(const std::string& path, Fnt& out);

struct Wav {
    int m_iChannels = 0, m_iRate = 0, m_iBits = 0;
    std::vector<int16_t> m_samples;
};
std::string ReadWav(const std::string& path, Wav& out);

std::u32string Utf8ToCodePoints(const std::string& text);

} // namespace assets
