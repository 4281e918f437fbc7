/*
 * Click to finished frame, as a user feels it, on a real X display.
 *
 * Starts an Xvfb display (1920 x 1080 unless -s says otherwise) and openbox on it, then
 * the programs named on
 * the command line, each of which maximises one window and says on one line of its
 * standard output which window to watch and where a vertical scroll bar's arrows are
 * (bench/BarArrows.h). It then clicks those arrows with XTest: press, wait for the
 * window's pixels to settle, release. The time of a click runs from the press to the
 * last DAMAGE report on the window before it goes quiet; the release and its repaint are
 * left out. The programs take turns in blocks of clicks, so that whatever else runs on
 * the machine falls on all of them alike; each program's bar goes down to its end, up
 * to the other end and back, over its whole range.
 *
 * Usage: realclick [-n clicks] [-b block] [-s WIDTHxHEIGHT] [-c CPUS] [-t title]
 *                  [-o file] name=command ... (the first is the floor)
 * With -c (a list such as "6,7" or "6-7") the display, the window manager and the
 * programs run on those CPUs only; the measurer itself is not bound.
 * Prints under the title, for each program, the median, the 95th and 99th percentiles
 * and the median's ratio to the first program's median. With -o, every click is also
 * written to the file, one line each: the program's name, the press and the last DAMAGE
 * report, in seconds of CLOCK_MONOTONIC, tab-separated (scripts/click-stages.py).
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define MAX_PROGRAMS 8
#define MAX_CLICKS 4096

/* A window that has had no damage for this long has its frame finished. Qt paints a
   frame in a few milliseconds; a second round, if any, comes within a few more. */
static const double kQuietSeconds = 0.040;
/* A press that brings no damage at all within this time is counted as lost. */
static const double kGiveUpSeconds = 1.0;

struct Program {
    const char* name;
    char* command;
    pid_t pid;
    FILE* out;
    Window window;
    Damage damage;
    int upX, upY, downX, downY;
    int below, above; /* clicks left for the upper and the lower arrow */
    int goingUp;      /* which arrow the next click uses */
    double times[MAX_CLICKS];
    double starts[MAX_CLICKS];
    int count;
    int lost;
};

static double now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

static void fail(const char* what) {
    fprintf(stderr, "realclick: %s\n", what);
    exit(1);
}

/* The CPUs the display, the window manager and the programs are bound to (-c). */
static cpu_set_t boundCpus;
static int bindCpus = 0;

/* Reads a CPU list such as "0,1" or "6-7,9" into boundCpus; 0 when it is malformed. */
static int parseCpus(const char* text) {
    CPU_ZERO(&boundCpus);
    const char* p = text;
    while (*p != 0) {
        char* end;
        const long first = strtol(p, &end, 10);
        long last = first;
        if (end == p || first < 0 || first >= CPU_SETSIZE) {
            return 0;
        }
        if (*end == '-') {
            p = end + 1;
            last = strtol(p, &end, 10);
            if (end == p || last < first || last >= CPU_SETSIZE) {
                return 0;
            }
        }
        for (long cpu = first; cpu <= last; ++cpu) {
            CPU_SET((int)cpu, &boundCpus);
        }
        if (*end == ',') {
            ++end;
        } else if (*end != 0) {
            return 0;
        }
        p = end;
    }
    return CPU_COUNT(&boundCpus) > 0;
}

/* In a child just forked: binds it to the CPUs of -c, if any. */
static void bindChild(void) {
    if (bindCpus && sched_setaffinity(0, sizeof boundCpus, &boundCpus) != 0) {
        _exit(126);
    }
}

static pid_t spawn(char* const argv[], const char* display, int outFd) {
    pid_t pid = fork();
    if (pid < 0) {
        fail("fork failed");
    }
    if (pid == 0) {
        bindChild();
        if (display != NULL) {
            setenv("DISPLAY", display, 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            unsetenv("WAYLAND_DISPLAY");
        }
        if (outFd >= 0) {
            dup2(outFd, STDOUT_FILENO);
        } else {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
        }
        setpgid(0, 0);
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

/* The display server's messages, shown when the display or the window manager fails. */
static char serverLog[] = "/tmp/realclick-xvfb-XXXXXX";

static void failWithServerLog(const char* what) {
    FILE* log = fopen(serverLog, "r");
    if (log != NULL) {
        char line[512];
        while (fgets(line, sizeof line, log) != NULL) {
            fputs(line, stderr);
        }
        fclose(log);
    }
    fail(what);
}

static pid_t startServer(char* display, size_t size, const char* screenSize) {
    int fds[2];
    if (pipe(fds) != 0) {
        fail("pipe failed");
    }
    int log = mkstemp(serverLog);
    if (log < 0) {
        fail("no file for the display's log");
    }
    char fdText[16];
    snprintf(fdText, sizeof fdText, "%d", fds[1]);
    char geometry[64];
    snprintf(geometry, sizeof geometry, "%sx24", screenSize);
    /* -noreset: a server that resets when its last client goes can drop the window
       manager while it is still connecting. */
    char* argv[] = {"Xvfb",   "-displayfd", fdText, "-screen",  "0",
                    geometry, "-nolisten",  "tcp",  "-noreset", NULL};
    pid_t pid = fork();
    if (pid == 0) {
        bindChild();
        close(fds[0]);
        dup2(log, STDERR_FILENO);
        execvp(argv[0], argv);
        _exit(127);
    }
    close(log);
    close(fds[1]);
    char number[32] = {0};
    ssize_t n = read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    if (n <= 0) {
        failWithServerLog("Xvfb did not start");
    }
    number[strcspn(number, "\n")] = 0;
    snprintf(display, size, ":%s", number);
    return pid;
}

/* Splits a command line at spaces (no quoting: the commands are paths and words). */
static char** words(char* text) {
    char** argv = calloc(64, sizeof *argv);
    int n = 0;
    for (char* w = strtok(text, " "); w != NULL && n < 63; w = strtok(NULL, " ")) {
        argv[n++] = w;
    }
    return argv;
}

static void waitForWindowManager(Display* dpy) {
    Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    for (int i = 0; i < 200; ++i) {
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = NULL;
        if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, XA_WINDOW, &type,
                               &format, &items, &after, &data) == Success &&
            data != NULL) {
            XFree(data);
            if (items == 1) {
                return;
            }
        }
        usleep(50000);
    }
    failWithServerLog("openbox did not start");
}

/* Handles the events that are there; returns the time of the last damage on the
   window among them, or 0. */
static double drainEvents(Display* dpy, int damageEvent, Window window) {
    double last = 0;
    while (XPending(dpy) > 0) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == damageEvent + XDamageNotify) {
            const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)&event;
            if (d->drawable == window) {
                last = now();
            }
        }
    }
    return last;
}

/* Waits until the window has had no damage for kQuietSeconds; returns the time of its
   last damage after start, or 0 when none came within kGiveUpSeconds. */
static double waitForQuiet(Display* dpy, int damageEvent, Window window, double start) {
    const int fd = ConnectionNumber(dpy);
    double last = 0;
    for (;;) {
        XFlush(dpy);
        const double t = drainEvents(dpy, damageEvent, window);
        if (t > 0) {
            last = t;
        }
        const double reference = last > 0 ? last : start;
        const double limit = last > 0 ? kQuietSeconds : kGiveUpSeconds;
        const double left = reference + limit - now();
        if (left <= 0) {
            return last;
        }
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        struct timeval tv = {(time_t)left, (suseconds_t)((left - (time_t)left) * 1e6)};
        select(fd + 1, &set, NULL, NULL, &tv);
    }
}

static void activate(Display* dpy, Window window) {
    Atom active = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = active;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; /* from a pager: the window manager obeys at once */
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, DefaultRootWindow(dpy), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XRaiseWindow(dpy, window);
    XFlush(dpy);
}

static int compareDoubles(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

/* Nearest-rank percentile of sorted values. */
static double percentile(const double* sorted, int n, double p) {
    int rank = (int)(p * n + 0.999999);
    if (rank < 1) {
        rank = 1;
    }
    return sorted[rank - 1];
}

int main(int argc, char* argv[]) {
    int clicks = 200;
    int block = 20;
    const char* screenSize = "1920x1080";
    const char* title = "real display, click to frame";
    const char* clicksFile = NULL;
    struct Program programs[MAX_PROGRAMS];
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "-n") == 0 && i + 1 < argc) {
            clicks = atoi(argv[++i]);
        } else if (strcmp(argv[i], "-b") == 0 && i + 1 < argc) {
            block = atoi(argv[++i]);
        } else if (strcmp(argv[i], "-s") == 0 && i + 1 < argc) {
            screenSize = argv[++i];
        } else if (strcmp(argv[i], "-c") == 0 && i + 1 < argc) {
            if (!parseCpus(argv[++i])) {
                fprintf(stderr, "realclick: bad CPU list '%s'\n", argv[i]);
                return 2;
            }
            bindCpus = 1;
        } else if (strcmp(argv[i], "-t") == 0 && i + 1 < argc) {
            title = argv[++i];
        } else if (strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
            clicksFile = argv[++i];
        } else if (strchr(argv[i], '=') != NULL && count < MAX_PROGRAMS) {
            struct Program* p = &programs[count++];
            memset(p, 0, sizeof *p);
            p->command = strdup(argv[i]);
            char* eq = strchr(p->command, '=');
            *eq = 0;
            p->name = p->command;
            p->command = eq + 1;
        } else {
            fprintf(stderr,
                    "usage: realclick [-n clicks] [-b block] [-s WxH] [-c CPUS] [-t title] "
                    "[-o file] name=command ...\n");
            return 2;
        }
    }
    if (count == 0 || clicks < 1 || clicks > MAX_CLICKS || block < 1) {
        fprintf(stderr,
                "usage: realclick [-n clicks] [-b block] [-s WxH] [-c CPUS] [-t title] "
                "[-o file] name=command ...\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);

    char display[32];
    const pid_t server = startServer(display, sizeof display, screenSize);
    Display* dpy = XOpenDisplay(display);
    if (dpy == NULL) {
        kill(server, SIGTERM);
        fail("cannot open the display");
    }
    int damageEvent, damageError, xtestEvent, xtestError, major, minor;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
        !XTestQueryExtension(dpy, &xtestEvent, &xtestError, &major, &minor)) {
        kill(server, SIGTERM);
        fail("the display has no DAMAGE or XTEST");
    }
    char* wmArgv[] = {"openbox", NULL};
    const pid_t wm = spawn(wmArgv, display, -1);
    waitForWindowManager(dpy);
    unlink(serverLog);

    for (int i = 0; i < count; ++i) {
        struct Program* p = &programs[i];
        int fds[2];
        if (pipe(fds) != 0) {
            fail("pipe failed");
        }
        char* line = strdup(p->command);
        p->pid = spawn(words(line), display, fds[1]);
        close(fds[1]);
        p->out = fdopen(fds[0], "r");
        char text[256];
        unsigned long long window = 0;
        if (fgets(text, sizeof text, p->out) == NULL ||
            sscanf(text, "window %llu up %d %d down %d %d below %d above %d", &window, &p->upX,
                   &p->upY, &p->downX, &p->downY, &p->below, &p->above) != 7) {
            fprintf(stderr, "realclick: %s did not announce its window\n", p->name);
            kill(server, SIGTERM);
            return 1;
        }
        p->window = (Window)window;
        p->damage = XDamageCreate(dpy, p->window, XDamageReportRawRectangles);
        /* Start downwards unless the bar is already at its lower end. */
        p->goingUp = p->above == 0;
    }
    XSync(dpy, False);

    int done = 0;
    while (done < count) {
        done = 0;
        for (int i = 0; i < count; ++i) {
            struct Program* p = &programs[i];
            if (p->count + p->lost >= clicks) {
                ++done;
                continue;
            }
            activate(dpy, p->window);
            waitForQuiet(dpy, damageEvent, p->window, now());
            int lastArrow = -1;
            for (int k = 0; k < block && p->count + p->lost < clicks; ++k) {
                if (p->goingUp && p->below == 0) {
                    p->goingUp = 0;
                } else if (!p->goingUp && p->above == 0) {
                    p->goingUp = 1;
                }
                const int x = p->goingUp ? p->upX : p->downX;
                const int y = p->goingUp ? p->upY : p->downY;
                if (lastArrow != p->goingUp) {
                    /* Hovering an arrow may repaint it: let that settle first. */
                    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
                    waitForQuiet(dpy, damageEvent, p->window, now());
                    lastArrow = p->goingUp;
                }
                XSync(dpy, False);
                drainEvents(dpy, damageEvent, p->window);
                const double start = now();
                XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
                XFlush(dpy);
                const double last = waitForQuiet(dpy, damageEvent, p->window, start);
                if (last > 0) {
                    p->starts[p->count] = start;
                    p->times[p->count++] = last - start;
                } else {
                    ++p->lost;
                }
                XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
                XFlush(dpy);
                waitForQuiet(dpy, damageEvent, p->window, now());
                if (p->goingUp) {
                    --p->below;
                    ++p->above;
                } else {
                    --p->above;
                    ++p->below;
                }
            }
        }
    }

    if (clicksFile != NULL) {
        FILE* out = fopen(clicksFile, "w");
        if (out == NULL) {
            fail("cannot write the clicks' file");
        }
        for (int i = 0; i < count; ++i) {
            const struct Program* p = &programs[i];
            for (int k = 0; k < p->count; ++k) {
                fprintf(out, "%s\t%.7f\t%.7f\n", p->name, p->starts[k], p->starts[k] + p->times[k]);
            }
        }
        fclose(out);
    }

    double floorMedian = 0;
    printf("%-40s %8s %8s %8s %8s %6s\n", title, "median", "p95", "p99", "vs floor", "lost");
    for (int i = 0; i < count; ++i) {
        struct Program* p = &programs[i];
        qsort(p->times, (size_t)p->count, sizeof p->times[0], compareDoubles);
        const double median = p->count > 0 ? percentile(p->times, p->count, 0.5) : 0;
        const double p95 = p->count > 0 ? percentile(p->times, p->count, 0.95) : 0;
        const double p99 = p->count > 0 ? percentile(p->times, p->count, 0.99) : 0;
        if (i == 0) {
            floorMedian = median;
        }
        printf("%-40s %6.2f ms %6.2f ms %6.2f ms %7.2fx %6d\n", p->name, median * 1e3, p95 * 1e3,
               p99 * 1e3, floorMedian > 0 ? median / floorMedian : 0.0, p->lost);
    }
    fflush(stdout);

    for (int i = 0; i < count; ++i) {
        kill(-programs[i].pid, SIGTERM);
        waitpid(programs[i].pid, NULL, 0);
    }
    XCloseDisplay(dpy);
    kill(-wm, SIGTERM);
    waitpid(wm, NULL, 0);
    kill(server, SIGTERM);
    waitpid(server, NULL, 0);
    return 0;
}
