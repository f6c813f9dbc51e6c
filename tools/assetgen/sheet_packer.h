#pragma once

#include "tools/assetgen/canvas.h"

#include <string>
#include <vector>

// Where one trimmed frame landed in the sheet, in texture pixels.
struct PackedFrame {
    std::string m_name;
    int m_iX = 0, m_iY = 0, m_iWidth = 0, m_iHeight = 0; // trimmed rectangle in the sheet
    int m_iTrimX = 0, m_iTrimY = 0;                      // its corner within the source, y down
    int m_iSourceWidth = 0, m_iSourceHeight = 0;         // the untrimmed frame
};

// Trims transparent edges off each frame and packs them into the smallest power-of-two
// page that holds them all, without the empty rows below the lowest frame. Every frame gets a
// one-pixel copy of its border around it so that filtering at the edge of a tile never pulls in a
// neighbour's colour.
class SheetPacker {
public:
    void Add(const std::string& name, Image image);
    // False (and a message naming the sheet) when the frames do not fit in maxSize.
    bool Pack(const std::string& sheetName, int maxSize);

    const Image& Atlas() const { return m_atlas; }
    const std::vector<PackedFrame>& Frames() const { return m_packed; }

private:
    struct Entry {
        std::string m_name;
        Image m_image;
        int m_iTrimX, m_iTrimY, m_iTrimW, m_iTrimH;
    };
    std::vector<Entry> m_entries;
    std::vector<PackedFrame> m_packed;
    Image m_atlas;
};
