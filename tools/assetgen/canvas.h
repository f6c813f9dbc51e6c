#pragma once

#include <cstdint>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// Premultiplied ARGB pixels, one 32-bit word per pixel as Cairo keeps them.
struct Image {
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<uint32_t> m_pixels;
};

struct Rgb {
    double r, g, b;
};

// A drawing surface measured in points; the pixels are points times the content scale.
// The helpers keep the house style in one place: thick dark outlines, soft top highlights.
class Canvas {
public:
    Canvas(double widthPoints, double heightPoints, double scale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return m_pCr; }
    double Width() const { return m_fWidth; }
    double Height() const { return m_fHeight; }
    Image TakeImage();

    static Rgb Hex(uint32_t rgb);
    static Rgb Mix(Rgb a, Rgb b, double t);
    static Rgb Shade(Rgb c, double k); // k > 1 lightens, < 1 darkens
    static const Rgb kInk;             // the outline colour of all art

    void SetColor(Rgb c, double alpha = 1.0);
    void RoundedRect(double x, double y, double w, double h, double r);
    void Circle(double cx, double cy, double r);
    void Star(double cx, double cy, double outer, double inner, int points, double rotDeg);
    // Vertical gradient fill of the current path (top colour to bottom colour), kept.
    void FillVertical(Rgb top, Rgb bottom, double y0, double y1, double alpha = 1.0);
    void StrokeInk(double width);
    // Fill the current path with c, a lighter top and the ink outline.
    void FillShaded(Rgb c, double y0, double y1, double outline);
    // Text centred on (cx, cy) in the house font, white-ish fill with an ink outline.
    void Text(const std::string& utf8, double cx, double cy, double size, Rgb fill, double outline,
              Rgb outlineColor = kInk);
    double TextWidth(const std::string& utf8, double size);

private:
    double m_fWidth, m_fHeight;
    cairo_surface_t* m_pSurface;
    cairo_t* m_pCr;
};

// Straight (not premultiplied) RGBA bytes of an image, top row first.
std::vector<uint8_t> ToStraightRgba(const Image& image);
bool WritePng(const Image& image, const std::string& path);
