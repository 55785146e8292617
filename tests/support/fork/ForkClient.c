/* What ctest runs for a test of a binary that has a fork server
 * (tests/support/main/TestMain.cpp):
 *
 *   qv_fork_client <socket> <binary> <arguments...>
 *   qv_fork_client --stop <socket>
 *
 * It hands the server its command line, environment, working directory and
 * standard descriptors, and ends as the test process the server forked
 * ended (its exit code, or the same signal). Without a server answering at
 * <socket> it runs <binary> itself, so a test never depends on the server.
 * --stop ends the server once every test it runs has ended.
 *
 * Built without the sanitizers: it is started a thousand times a run. */
#define _GNU_SOURCE
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

extern char** environ;

static int connectTo(const char* path) {
    struct sockaddr_un addr;
    memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (strlen(path) >= sizeof addr.sun_path) return -1;
    strcpy(addr.sun_path, path);
    int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, (struct sockaddr*)&addr, sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

static int append(char** buf, size_t* len, size_t* cap, const char* s) {
    size_t n = strlen(s) + 1;
    if (*len + n > *cap) {
        size_t c = (*cap + n) * 2;
        char* b = realloc(*buf, c);
        if (b == NULL) return -1;
        *buf = b;
        *cap = c;
    }
    memcpy(*buf + *len, s, n);
    *len += n;
    return 0;
}

static void runItself(char** argv) {
    execv(argv[0], argv);
    fprintf(stderr, "qv_fork_client: cannot run %s: %s\n", argv[0], strerror(errno));
    exit(127);
}

int main(int argc, char** argv) {
    if (argc == 3 && strcmp(argv[1], "--stop") == 0) {
        int fd = connectTo(argv[2]);
        if (fd < 0) return 0;
        if (send(fd, "stop", 4, MSG_NOSIGNAL) == 4) {
            char b;
            while (recv(fd, &b, 1, 0) > 0) {
            }
        }
        return 0;
    }
    if (argc < 3) {
        fprintf(stderr, "usage: qv_fork_client <socket> <binary> <arguments...> | --stop <socket>\n");
        return 2;
    }
    int fd = connectTo(argv[1]);
    if (fd < 0) runItself(argv + 2);

    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == NULL) runItself(argv + 2);
    char count[32];
    snprintf(count, sizeof count, "%d", argc - 2);
    char* buf = NULL;
    size_t len = 0, cap = 0;
    int bad = append(&buf, &len, &cap, "run") || append(&buf, &len, &cap, cwd) || append(&buf, &len, &cap, count);
    for (int i = 2; i < argc && !bad; ++i) bad = append(&buf, &len, &cap, argv[i]);
    for (char** e = environ; *e != NULL && !bad; ++e) bad = append(&buf, &len, &cap, *e);
    if (bad) runItself(argv + 2);

    int fds[3] = {0, 1, 2};
    char control[CMSG_SPACE(sizeof fds)];
    memset(control, 0, sizeof control);
    struct iovec io = {buf, len};
    struct msghdr msg;
    memset(&msg, 0, sizeof msg);
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    struct cmsghdr* c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof fds);
    memcpy(CMSG_DATA(c), fds, sizeof fds);
    /* Not taken (a server stopping, a request too large): nothing ran yet. */
    if (sendmsg(fd, &msg, MSG_NOSIGNAL) != (ssize_t)len) runItself(argv + 2);

    /* The session says when the test has started: a server that went
     * before that (stopping, say) ran nothing. */
    char answer[64];
    ssize_t n = recv(fd, answer, sizeof answer - 1, 0);
    if (n <= 0 || (size_t)n != strlen("started") || memcmp(answer, "started", (size_t)n) != 0) runItself(argv + 2);
    n = recv(fd, answer, sizeof answer - 1, 0);
    if (n <= 0) {
        fprintf(stderr, "qv_fork_client: the fork server at %s ended before the test did\n", argv[1]);
        return 1;
    }
    answer[n] = '\0';
    int code = 0;
    if (sscanf(answer, "signal %d", &code) == 1) {
        signal(code, SIG_DFL);
        raise(code);
        return 128 + code;
    }
    if (sscanf(answer, "exit %d", &code) == 1) return code;
    fprintf(stderr, "qv_fork_client: no status from the fork server: %s\n", answer);
    return 1;
}
