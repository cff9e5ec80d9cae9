// World-coordinate drawing on the current view area: its own transform and the lines, boxes,
// circles, arcs, polygons and dimension lines it adds as view items.
#include "itools/ui_world.h"

#include <cmath>
#include <memory>
#include <vector>

#include "itools/geo_plane.h"
#include "itools/tool_widget_state.h"
#include "itools/view_area.h"
#include "itools/view_items.h"
#include "platform/zelkwin/zelkwin.h"

// Turns shapes given in world coordinates into view items on the current area. Points pass through
// View_World_To_Pixel and are rounded to whole content pixels before an item is added, so a later
// change of ViewWorld does not move existing items. The line switch is tested in the public line
// shapes, not in Line_Item, so dimension lines are drawn whatever its value, as are the filled
// shapes. The points of filled polygons live in a list here, because their items hold only a
// pointer to them.
ViewWorldTransform ViewWorld = {0.0, 0.0, 0.0, 1.0, 1};

namespace {

const double kStep = 0.08726646259971647;  // 5 degrees
const double kPi = 3.14159265358979323846;

// The cast cuts toward zero, so the half is added in the direction of the sign: 2.5 gives 3 and
// -2.5 gives -3.
int Round_Away(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

void Map(double x, double y, int* px, int* py)
{
    View_World_To_Pixel(&x, &y);
    *px = Round_Away(x);
    *py = Round_Away(y);
}

void Line_Item(double x1, double y1, double x2, double y2)
{
    int a = 0, b = 0, c = 0, d = 0;
    Map(x1, y1, &a, &b);
    Map(x2, y2, &c, &d);
    Add_View_Line(ViewWidget.current_area, a, b, c, d, ViewWidget.text_color);
}

// Only two opposite corners are mapped, so the sides stay parallel to the pixel axes whatever the
// angle.
void Box_Item(double x1, double y1, double x2, double y2)
{
    int a = 0, b = 0, c = 0, d = 0;
    Map(x1, y1, &a, &b);
    Map(x2, y2, &c, &d);
    Add_View_Rectangle(ViewWidget.current_area, a, b, c, d, ViewWidget.fill_color);
}

struct FilledPolygon {
    int colour;
    std::vector<int> xs, ys;
};
// Owns the points the items refer to. Holding pointers keeps each record at a fixed address while
// the vector grows or is pruned.
std::vector<std::unique_ptr<FilledPolygon>> Polygons;

bool Polygon_In_Use(const FilledPolygon* p)
{
    for (int i = 0; i < VIEW_AREA_COUNT; ++i)
        for (ScrollViewItem* it = ScrollViewAreas[i].first; it; it = it->next)
            if (it->kind == VIEW_CALLBACK_AREA && it->draw == Draw_Filled_Polygon &&
                it->object1 == p)
                return true;
    return false;
}

// Drops the points of polygon items that no longer exist.
void Prune_Polygons(void)
{
    std::vector<std::unique_ptr<FilledPolygon>> kept;
    for (auto& p : Polygons)
        if (Polygon_In_Use(p.get())) kept.push_back(std::move(p));
    Polygons.swap(kept);
}

}  // namespace

void Set_View_World_Transform(double origin_x, double origin_y, double angle, double scale)
{
    ViewWorld.origin_x = origin_x;
    ViewWorld.origin_y = origin_y;
    ViewWorld.angle = angle;
    ViewWorld.scale = scale;
}

double Get_View_World_Scale(void) { return ViewWorld.scale; }

void Set_View_World_Line_Switch(int on) { ViewWorld.line_switch = on; }

// The origin is subtracted after scaling, so it counts in pixels: with scale 2, origin (10, 0) and
// angle 0, world (15, 0) becomes (20, 0).
void View_World_To_Pixel(double* x, double* y)
{
    double X = ViewWorld.scale * *x - ViewWorld.origin_x;
    double Y = ViewWorld.scale * *y - ViewWorld.origin_y;
    double c = std::cos(ViewWorld.angle), s = std::sin(ViewWorld.angle);
    *x = X * c + Y * s;
    *y = -X * s + Y * c;
}

// Undoes View_World_To_Pixel in reverse order: rotation back, origin added, scale divided out. The
// scale must not be 0.
void View_Pixel_To_World(double* x, double* y)
{
    double c = std::cos(ViewWorld.angle), s = std::sin(ViewWorld.angle);
    double px = *x, py = *y;
    *x = (px * c - py * s + ViewWorld.origin_x) / ViewWorld.scale;
    *y = (px * s + py * c + ViewWorld.origin_y) / ViewWorld.scale;
}

// The result is in unrounded pixels: at scale 2 the points (0, 0) and (3, 4) are 10 apart.
double Get_View_World_Distance(double x1, double y1, double x2, double y2)
{
    View_World_To_Pixel(&x1, &y1);
    View_World_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Add_World_Line(double x1, double y1, double x2, double y2)
{
    if (ViewWorld.line_switch != 1) return;
    Line_Item(x1, y1, x2, y2);
}

void Draw_World_Rectangle(double x1, double y1, double x2, double y2)
{
    Add_World_Line(x1, y1, x2, y1);
    Add_World_Line(x2, y1, x2, y2);
    Add_World_Line(x2, y2, x1, y2);
    Add_World_Line(x1, y2, x1, y1);
}

void Add_World_Box(double x1, double y1, double x2, double y2) { Box_Item(x1, y1, x2, y2); }

void Add_World_Circle(double cx, double cy, double r)
{
    if (ViewWorld.line_switch != 1) return;
    double px[73], py[73];
    for (int k = 0; k <= 72; ++k) {
        px[k] = cx + r * std::cos(k * kStep);
        py[k] = cy + r * std::sin(k * kStep);
    }
    for (int k = 1; k <= 71; ++k) Line_Item(px[k - 1], py[k - 1], px[k], py[k]);
    Line_Item(px[71], py[71], px[0], py[0]);
}

void Add_World_Arc(double cx, double cy, double r, double start, double end)
{
    if (ViewWorld.line_switch != 1 || !(end > start)) return;
    double px = cx + r * std::cos(start), py = cy + r * std::sin(start);
    // From 0 to 0.2 radians the inner points lie at about 0.087 and 0.175, and the closing chord
    // after the loop makes three. At most 71 inner chords are drawn; that last chord spans
    // whatever angle is left.
    for (int k = 1; k < 72; ++k) {
        double a = start + k * kStep;
        if (a >= end) break;
        double nx = cx + r * std::cos(a), ny = cy + r * std::sin(a);
        Line_Item(px, py, nx, ny);
        px = nx;
        py = ny;
    }
    Line_Item(px, py, cx + r * std::cos(end), cy + r * std::sin(end));
}

void Add_World_Polygon(int n, const double* x, const double* y)
{
    if (ViewWorld.line_switch != 1 || n < 2 || !x || !y) return;
    for (int i = 0; i + 1 < n; ++i) Line_Item(x[i], y[i], x[i + 1], y[i + 1]);
    Line_Item(x[n - 1], y[n - 1], x[0], y[0]);
}

void Add_World_Disk(double cx, double cy, double r)
{
    // Fills the disk with overlapping boxes centred on (cx, cy) whose corners lie on the circle,
    // from tall and thin to wide and flat. The step depends on the radius in world units, not
    // pixels; below 10 it gives about 16 boxes.
    double step = r < 10 ? kPi / 32 : (r < 100 ? kPi / 64 : kPi / 128);
    for (int k = 0;; ++k) {
        double phi = k * step;
        double sx = r * std::sin(phi), cy2 = r * std::cos(phi);
        Box_Item(cx + sx, cy + cy2, cx - sx, cy - cy2);
        if (phi + step >= kPi / 2) break;
    }
}

void Add_World_Filled_Polygon(int n, const double* x, const double* y)
{
    if (n < 1 || !x || !y) return;
    // Removing an item does not touch this list, so the points of vanished items are dropped here,
    // when the next polygon is added.
    Prune_Polygons();
    std::unique_ptr<FilledPolygon> p(new FilledPolygon);
    p->colour = ViewWidget.fill_color;
    int min_x = 0, min_y = 0;
    for (int i = 0; i < n; ++i) {
        int a = 0, b = 0;
        Map(x[i], y[i], &a, &b);
        p->xs.push_back(a);
        p->ys.push_back(b);
        if (a < min_x) min_x = a;
        if (b < min_y) min_y = b;
    }
    ScrollViewArea* area = View_Area_Record(ViewWidget.current_area);
    ScrollViewItem* before = area ? area->last : nullptr;
    Add_View_Callback_Area(ViewWidget.current_area, 0, 0, min_x, min_y, p.get(),
                           Draw_Filled_Polygon);
    // A changed last item shows that the area took the new one. Otherwise p still owns the record
    // and frees it on return.
    if (area && area->last != before) Polygons.push_back(std::move(p));
}

void Draw_Filled_Polygon(int x1, int y1, int x2, int y2, void* data)
{
    (void)x2;
    (void)y2;
    const FilledPolygon* p = static_cast<const FilledPolygon*>(data);
    if (!p || p->xs.empty()) return;
    // Works on copies, since the stored points are needed unshifted for the next redraw.
    std::vector<int> xs(p->xs), ys(p->ys);
    for (size_t i = 0; i < xs.size(); ++i) {
        xs[i] += x1;
        ys[i] += y1;
    }
    pxFgc(p->colour);
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
}

void Add_World_Dimension_Line(int mode, double x1, double y1, double x2, double y2,
                              double extension)
{
    if (mode == 0) {
        // The conversion overwrites both arguments, so the dummy partner coordinate is set back to
        // 0 before the second call.
        double zx = 0;
        View_Pixel_To_World(&zx, &y1);
        zx = 0;
        View_Pixel_To_World(&zx, &y2);
    } else if (mode == 1) {
        double zy = 0;
        View_Pixel_To_World(&x1, &zy);
        zy = 0;
        View_Pixel_To_World(&x2, &zy);
    } else if (mode == 3) {
        View_Pixel_To_World(&x1, &y1);
        View_Pixel_To_World(&x2, &y2);
    }
    double angle = Calc_Line_Angle(x1, y1, x2, y2);
    // 5 pixels and the extension length, expressed in world units: at scale 2 an extension of 20
    // becomes 10.
    double d = 5.0 / ViewWorld.scale, e = extension / ViewWorld.scale;
    double lx[2] = {x1, x2}, ly[2] = {y1, y2};
    Transform_Points_To_Local(lx, ly, 2, x1, y1, angle, 1.0);
    // The dimension line runs on by d past both ends; the sign keeps that outward when B has the
    // smaller local x.
    double s = lx[1] >= lx[0] ? d : -d;
    // Dimension line, extension line at A, extension line at B (local frame).
    double px[6] = {lx[0] - s, lx[1] + s, lx[0], lx[0], lx[1], lx[1]};
    double py[6] = {ly[0], ly[1], ly[0] - d, ly[0] + e, ly[1] - d, ly[1] + e};
    Transform_Points_To_Global(px, py, 6, x1, y1, angle, 1.0);
    for (int i = 0; i < 6; i += 2) Line_Item(px[i], py[i], px[i + 1], py[i + 1]);
}
