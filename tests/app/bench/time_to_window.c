/* Time from starting a program to the X server mapping its first top-level window, measured
 * from outside the program (no flag or hook in it): subscribes to the root window's
 * structure events, starts the program, and stops the clock at the first MapNotify.
 * The program is then ended.
 *   usage: time_to_window COMMAND [ARGUMENTS]   (DISPLAY set, e.g. under xvfb-run)
 * Prints the milliseconds. */
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fputs("usage: time_to_window COMMAND [ARGUMENTS]\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fputs("time_to_window: no display\n", stderr);
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const double start = now_ms();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) break;
  }
  const double shown = now_ms();
  kill(child, SIGTERM);
  waitpid(child, NULL, 0);
  printf("%.1f\n", shown - start);
  return 0;
}
