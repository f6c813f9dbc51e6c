#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Forks a child that runs `work(reportFd)`, writing an int to reportFd after each step it
// completes and never returning. With `waitForFirstReport` the parent first waits for one
// report, so the run always has a completed step. It then lets the child run for `delay`,
// kills it with SIGKILL and reaps it. `lastReported` gets the last int the child wrote and is
// left as it is when the child wrote none. Returns what went wrong, empty when nothing did.
inline std::string ForkAndKill(const std::function<void(int reportFd)>& work,
                               std::chrono::microseconds delay, bool waitForFirstReport,
                               int& lastReported) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return "no pipe to the child";
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return "the child could not be forked";
    }
    if (pid == 0) {
        ::close(fds[0]);
        work(fds[1]);
        ::_exit(5); // work never returns
    }
    ::close(fds[1]);
    int reported = 0;
    if (waitForFirstReport && ::read(fds[0], &reported, sizeof reported) == sizeof reported)
        lastReported = reported;
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    const bool reaped = ::waitpid(pid, &status, 0) == pid;
    while (::read(fds[0], &reported, sizeof reported) == sizeof reported)
        lastReported = reported;
    ::close(fds[0]);
    if (!reaped)
        return "the child could not be reaped";
    if (!WIFSIGNALED(status))
        return "the child stopped by itself, status " + std::to_string(status);
    return "";
}
