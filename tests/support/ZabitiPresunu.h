#pragma once

// A run killed while the private folder moves its files in: the run goes on in a child
// process, which the private folder's move hook ends as a kill does (nothing after it runs)
// before the move of the number given, or after the last one.

#include "platform/PrivateFolder.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Runs `beh` in a child process killed before the move `presun` of a commit of the private
// folder (0 the first; the number of moves: after the last); true when the child ended by the
// kill, false when the run ended before it got there.
inline bool ZabitPriPresunu(int presun, const std::function<void()>& beh)
{
    static int s_presun = 0;
    s_presun = presun;
    std::fflush(nullptr);
    const pid_t dite = ::fork();
    if (dite == 0) {
        platform::PrivateFolder::SetMoveHookForTests(+[](int move) {
            if (move == s_presun)
                std::raise(SIGKILL);
        });
        beh();
        ::_exit(0);
    }
    int stav = 0;
    if (dite < 0 || ::waitpid(dite, &stav, 0) != dite)
        return false;
    return WIFSIGNALED(stav) && WTERMSIG(stav) == SIGKILL;
}
