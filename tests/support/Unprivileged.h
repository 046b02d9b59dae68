#pragma once

// Running part of a test as an ordinary user. Permission bits do not stop the superuser, so a case that
// checks what happens on a read-only or unreadable file runs its body in a child process that has given
// up root. When the tests already run as an ordinary user, the body simply runs in place.
//
// The child is a fork of the test process: the body must not touch the GUI (no widgets, no event loop
// with windows), and files the parent made before the fork belong to root, so hand them over with
// GiveToUnprivileged first.

#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace edgewise::tests {

// The "nobody" user and group of Debian.
inline constexpr uid_t UnprivilegedUid = 65534;
inline constexpr gid_t UnprivilegedGid = 65534;

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Makes PATH and everything below it belong to the unprivileged user, so that a child that gave up root
// can use what the test prepared. Links are changed themselves, never what they point to. Does nothing
// when not root (the files already belong to the user who runs the tests).
inline void GiveToUnprivileged(const std::filesystem::path& path) {
    if (!RunningAsRoot()) {
        return;
    }
    const auto give = [](const std::filesystem::path& entry) {
        if (::lchown(entry.c_str(), UnprivilegedUid, UnprivilegedGid) != 0) {
            throw std::runtime_error("cannot hand " + entry.string() +
                                     " to the unprivileged user: " + std::strerror(errno));
        }
    };
    give(path);
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path))) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            give(entry.path());
        }
    }
}

namespace detail {

// Gives up root for good: supplementary groups, then group, then user, and checks that it cannot be
// taken back. Returns an empty text on success, otherwise what went wrong.
inline std::string DropToUnprivileged() {
    if (::setgroups(0, nullptr) != 0 || ::setgid(UnprivilegedGid) != 0 || ::setuid(UnprivilegedUid) != 0) {
        return std::string("cannot give up root: ") + std::strerror(errno);
    }
    if (::getuid() != UnprivilegedUid || ::geteuid() != UnprivilegedUid || ::getgid() != UnprivilegedGid ||
        ::getegid() != UnprivilegedGid || ::setuid(0) == 0) {
        return "root was not given up";
    }
    return {};
}

// Runs BODY and returns 0 when it neither threw nor failed a test check, 1 otherwise; says why on stderr.
inline int RunBody(const std::function<void()>& body, const char* where) {
    try {
        body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: the unprivileged part threw: %s\n", where, error.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "%s: the unprivileged part threw an unknown exception\n", where);
        return 1;
    }
    if (QTest::currentTestFailed()) {
        std::fprintf(stderr, "%s: a check failed in the unprivileged part\n", where);
        return 1;
    }
    return 0;
}

} // namespace detail

// Runs BODY as the unprivileged user and returns 0 when it passed: no exception and no failed QTest
// check. As root the body runs in a forked child that gives up root first; the child's failures are
// printed by the child, and the status says only whether it passed (1) or how it ended otherwise
// (128 + signal, or 2 when root could not be given up). Not as root, the body runs in place.
inline int RunUnprivileged(const std::function<void()>& body) {
    const char* where = QTest::currentTestFunction() ? QTest::currentTestFunction() : "test";
    if (!RunningAsRoot()) {
        return detail::RunBody(body, where);
    }
    // Whatever is buffered now would otherwise be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        std::fprintf(stderr, "%s: cannot start the unprivileged part: %s\n", where, std::strerror(errno));
        return 2;
    }
    if (child == 0) {
        int status = 2;
        if (const std::string failure = detail::DropToUnprivileged(); failure.empty()) {
            status = detail::RunBody(body, where);
        } else {
            std::fprintf(stderr, "%s: %s\n", where, failure.c_str());
        }
        std::fflush(nullptr);
        // No exit handlers or destructors: they belong to the parent's test run.
        ::_exit(status);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "%s: lost the unprivileged part: %s\n", where, std::strerror(errno));
            return 2;
        }
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 2;
}

} // namespace edgewise::tests
