// Waiting animations: the deadline timer, the stepped sand clock and the threaded busy animation.
#include "itools/ui_wait.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

#include "platform/zelkwin/zelkwin.h"

namespace {

// Shows in two ways that the program is busy. The timer and the sand clock share the single
// deadline below, so starting either one moves the other's due time, and the caller has to keep
// calling Step_Sand_Clock from its own loop. The animation runs on one thread instead, which
// repaints under the screen lock until g_running falls to 0 and then puts the saved background
// back.
double g_deadline = 0.0;

int g_sand_x = 0, g_sand_y = 0, g_sand_bg = 0, g_sand_frame = 0;

std::atomic<int> g_running{0};
std::atomic<int> g_anim_x{0}, g_anim_y{0};
std::thread g_thread;
std::mutex g_screen_lock;

double Now(void) { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void Busy_Animation_Thread(void)
{
    const int x = g_anim_x.load(), y = g_anim_y.load();
    g_screen_lock.lock();
    int saved = Save_Screen_Rectangle(x, y, x + 83, y + 83);
    g_screen_lock.unlock();
    int s = 1;
    while (g_running.load()) {
        g_screen_lock.lock();
        int previous = pxBuff(1);
        // The pictures are drawn transparently, so the background goes back before each one;
        // otherwise the frames would pile up on each other.
        Restore_Screen_Rectangle(saved);
        saved = Save_Screen_Rectangle(x, y, x + 83, y + 83);
        pxDrawPartialTransparentDIB("Anima2.bmp", s, 1, s + 83, 84, x, y, x + 83, y + 83, 0, 0,
                                    255, 255, 0);
        pxBuff(previous);
        pxFlsh();
        // Frames start 85 pixels apart: 1, 86, up to 936. The next start, 1021, wraps to 1, which
        // makes 12 frames.
        s += 85;
        if (s >= 1021) s = 1;
        g_screen_lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::lock_guard<std::mutex> hold(g_screen_lock);
    Restore_Screen_Rectangle(saved);
    pxFlsh();
}

}  // namespace

void Start_Timer(double seconds) { g_deadline = Now() + seconds; }

int Timer_Expired(void) { return Now() >= g_deadline ? 1 : 0; }

void Start_Sand_Clock(int x, int y, int background)
{
    g_sand_x = x;
    g_sand_y = y;
    g_sand_bg = background;
    g_sand_frame = 0;
    g_deadline = Now();
}

void Step_Sand_Clock(void)
{
    double now = Now();
    if (now < g_deadline) return;
    pxFgc(g_sand_bg);
    pxRect(g_sand_x, g_sand_y, g_sand_x + 31, g_sand_y + 61);
    pxDrawPartialTransparentDIB("animsandclock.bmp", g_sand_frame * 31, 0, -1, -1, g_sand_x,
                                g_sand_y, g_sand_x + 31, g_sand_y + 61, 201, -1, 192, 192, 192);
    pxFlsh();
    g_sand_frame = g_sand_frame >= 11 ? 0 : g_sand_frame + 1;
    g_deadline = now + 0.05;
}

int Get_Sand_Clock_Frame(void) { return g_sand_frame; }

int Start_Busy_Animation(int x, int y)
{
    // A std::thread that is still joinable must not be assigned over, since that ends the program.
    if (g_running.load() || g_thread.joinable()) return -1;
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    g_anim_x = x;
    g_anim_y = y;
    // Set before the thread starts, because its loop ends at the first 0 it reads.
    g_running = 1;
    try {
        g_thread = std::thread(Busy_Animation_Thread);
    } catch (...) {
        g_running = 0;
        return -1;
    }
    return 0;
}

void Stop_Busy_Animation(void)
{
    if (!g_running.load()) return;
    g_running = 0;
    // The caller must not hold the screen lock here: the thread needs it to finish, and the join
    // would wait forever.
    if (g_thread.joinable()) g_thread.join();
}

int Busy_Animation_Running(void) { return g_running.load(); }

void Get_Busy_Animation_Position(int* x, int* y)
{
    if (x) *x = g_anim_x.load();
    if (y) *y = g_anim_y.load();
}

void Lock_Busy_Screen(void) { g_screen_lock.lock(); }

void Unlock_Busy_Screen(void) { g_screen_lock.unlock(); }
