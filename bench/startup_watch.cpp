// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// Times a program's start-up from outside: from the fork until its first top-level window is mapped, and until
// the X server has drawn into that window for the first time. Usage: startup_watch PROGRAM [ARGUMENTS...]
#include "proc_status.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Runs the program as a child and follows it through X events on the root window. Event selection
// and damage tracking are in place before the fork; the loop then records new top-level windows,
// picks the first ordinary one to be mapped and stops at the first damage that overlaps it. Memory
// figures are read while the child still exists, then it is killed and the results are printed as
// key=value lines. The exit code is 0 for a measurement, 1 when no paint was seen and 2 when
// set-up fails.
double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Call this before the child is reaped: an exited process has no Vm lines in its status, and the
// result is then -1.
long ChildStatusKib(pid_t pid, const char* field)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    return ProcStatusKib(path.c_str(), field);
}

struct Box {
    int X, Y, Width, Height;
};

bool Overlaps(const Box& box, const XRectangle& area)
{
    // Edges that merely touch do not count: a box at X 0 with Width 100 misses an area starting at
    // x 100, since 100 < 100 is false.
    return area.x < box.X + box.Width && box.X < area.x + area.width && area.y < box.Y + box.Height && box.Y < area.y + area.height;
}

// Ends the child and reaps it; a child that is already gone is only reaped.
void EndChild(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: startup_watch PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("startup_watch: cannot open the display\n", stderr);
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("startup_watch: the X server has no DAMAGE extension\n", stderr);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // Damage on the root reports drawing into every window below it, so nothing drawn after the fork can be missed.
    XDamageCreate(display, root, XDamageReportRawRectangles);
    // Waits until the server has handled the requests above and discards events queued so far, so
    // the loop starts with an empty queue.
    XSync(display, True);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("startup_watch: fork");
        return 2;
    }
    if (pid == 0) {
        // Closes only the child's copy of the descriptor. XCloseDisplay would send requests over
        // the socket shared with the parent.
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::perror("startup_watch: exec");
        // _exit skips the exit handlers and stdio buffers inherited from the parent; 127 is the
        // shell's code for a command that cannot be found.
        _exit(127);
    }

    std::map<Window, Box> created;
    Window mapped = None;
    double mapMs = -1;
    double paintMs = -1;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (paintMs < 0 && Clock::now() < deadline) {
        // Xlib may already hold events it has read from the socket, and poll would not see those,
        // so sleep only when its queue is empty. The 100 ms limit lets the loop recheck the child
        // and the deadline.
        if (XPending(display) == 0) {
            pollfd connection { ConnectionNumber(display), POLLIN, 0 };
            poll(&connection, 1, 100);
            // A match means the child is now reaped, so this path returns without EndChild: its
            // pid may already belong to another process.
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fputs("startup_watch: the program ended before it painted\n", stderr);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            const XCreateWindowEvent& e = event.xcreatewindow;
            created[e.window] = { e.x, e.y, e.width, e.height };
        } else if (event.type == ConfigureNotify && created.count(event.xconfigure.window) != 0) {
            const XConfigureEvent& e = event.xconfigure;
            created[e.window] = { e.x, e.y, e.width, e.height };
        } else if (event.type == MapNotify && mapped == None && !event.xmap.override_redirect && created.count(event.xmap.window) != 0) {
            // Override-redirect windows such as menus and tooltips are passed over, as are windows
            // that existed before the fork, which are not in created.
            mapped = event.xmap.window;
            mapMs = MillisecondsSince(start);
        } else if (event.type == damageEvent + XDamageNotify && mapped != None) {
            const auto& e = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // Both rectangles are in root coordinates, because the damage object sits on the root
            // and the window was created as its child.
            if (Overlaps(created[mapped], e.area))
                paintMs = MillisecondsSince(start);
        }
    }
    const long hwm = ChildStatusKib(pid, "VmHWM");
    const long rss = ChildStatusKib(pid, "VmRSS");
    EndChild(pid);
    if (paintMs < 0) {
        std::fputs("startup_watch: no painted window within 20 s\n", stderr);
        return 1;
    }
    const Box& box = created[mapped];
    std::printf(
        "map_ms=%.3f\npaint_ms=%.3f\nwidth=%d\nheight=%d\nhwm_kib=%ld\nrss_kib=%ld\n", mapMs, paintMs, box.Width, box.Height, hwm, rss);
    return 0;
}
