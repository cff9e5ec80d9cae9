// The host's ruler: bands and ticks round a picture, in model units through the caller's
// transforms.
#include "platform/zelkwin/zw_lineal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/zelkwin/zw_log.h"
#include "platform/zelkwin/zw_screen.h"

namespace {

struct Lineal {
    int seiten = 15;
    int band = 0, striche = 0, strichlaenge = 4;
    int breite = 0, x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool rechteck = false;
    int (*zu_x)(double) = nullptr;
    int (*zu_y)(double) = nullptr;
    double (*von_x)(int) = nullptr;
    double (*von_y)(int) = nullptr;
} g;

// A model step of 1, 2 or 5 times a power of ten that is at least 10 pixels long on an axis of
// the given pixels per model unit.
double Schritt(double pixel_je_einheit)
{
    if (!(pixel_je_einheit > 0.0) || !std::isfinite(pixel_je_einheit)) return 0.0;
    const double min = 10.0 / pixel_je_einheit;
    double p = std::pow(10.0, std::floor(std::log10(min)));
    for (;; p *= 10.0)
        for (double f : {1.0, 2.0, 5.0})
            if (f * p >= min) return f * p;
}

// Ticks along one axis: the model range of the pixels a..b, each tick drawn by tick(pixel).
template <typename Tick>
void Striche(int a, int b, double (*von)(int), int (*zu)(double), Tick tick)
{
    const double m1 = von(a), m2 = von(b);
    const double step = Schritt(std::abs(b - a) / std::max(std::fabs(m2 - m1), 1e-300));
    if (step <= 0.0) return;
    const double lo = std::min(m1, m2), hi = std::max(m1, m2);
    for (double m = std::ceil(lo / step) * step; m <= hi; m += step) tick(zu(m));
}

} // namespace

void Set_Lineal_Type(int sides)
{
    ZW_Log_Call("Set_Lineal_Type", "%d", sides);
    g.seiten = sides;
}

void Set_Lineal_Color(int band, int ticks, int tick_length)
{
    ZW_Log_Call("Set_Lineal_Color", "%d, %d, %d", band, ticks, tick_length);
    g.band = band;
    g.striche = ticks;
    g.strichlaenge = tick_length;
}

void Set_Lineal_Viewport(int width, int x1, int y1, int x2, int y2)
{
    ZW_Log_Call("Set_Lineal_Viewport", "%d, %d, %d, %d, %d", width, x1, y1, x2, y2);
    g.breite = width;
    g.x1 = std::min(x1, x2);
    g.x2 = std::max(x1, x2);
    g.y1 = std::min(y1, y2);
    g.y2 = std::max(y1, y2);
    g.rechteck = true;
}

void Set_Lineal_Transform(int (*model_to_x)(double), int (*model_to_y)(double),
                          double (*x_to_model)(int), double (*y_to_model)(int))
{
    ZW_Log_Call("Set_Lineal_Transform", "%s", model_to_x && model_to_y && x_to_model && y_to_model
                                                  ? "4 transforms" : "incomplete");
    g.zu_x = model_to_x;
    g.zu_y = model_to_y;
    g.von_x = x_to_model;
    g.von_y = y_to_model;
}

void Draw_Lineal(void)
{
    ZW_Log_Call("Draw_Lineal", nullptr);
    if (!g.rechteck || !g.zu_x || !g.zu_y || !g.von_x || !g.von_y || g.breite <= 0) return;
    const int w = g.breite, n = g.strichlaenge;
    const int xi1 = g.x1 + w, xi2 = g.x2 - w, yi1 = g.y1 + w, yi2 = g.y2 - w;
    pxFgc(g.band);
    if (g.seiten & 1) pxRect(g.x1, g.y1, g.x2, yi1 - 1);
    if (g.seiten & 2) pxRect(xi2 + 1, g.y1, g.x2, g.y2);
    if (g.seiten & 4) pxRect(g.x1, yi2 + 1, g.x2, g.y2);
    if (g.seiten & 8) pxRect(g.x1, g.y1, xi1 - 1, g.y2);
    pxFgc(g.striche);
    Striche(xi1, xi2, g.von_x, g.zu_x, [&](int x) {
        if (x < xi1 || x > xi2) return;
        if (g.seiten & 1) pxLine(x, yi1 - 1, x, yi1 - n);
        if (g.seiten & 4) pxLine(x, yi2 + 1, x, yi2 + n);
    });
    Striche(yi1, yi2, g.von_y, g.zu_y, [&](int y) {
        if (y < yi1 || y > yi2) return;
        if (g.seiten & 8) pxLine(xi1 - 1, y, xi1 - n, y);
        if (g.seiten & 2) pxLine(xi2 + 1, y, xi2 + n, y);
    });
}
