#pragma once
// A throwaway redis-server on a free loopback port, for the tests of relays that
// share a directory. It keeps nothing on disk and is killed with the object. When
// the machine has no redis-server (scripts/deps.sh installs it), ok() is false and
// why() says so, for the test to skip with.
#include <chrono>
#include <fcntl.h>
#include <hiredis/hiredis.h>
#include <netinet/in.h>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace penalti::testing {

class RedisServidor {
public:
    RedisServidor() {
        port_ = porta_livre();
        if (!port_) {
            why_ = "no free loopback port for redis-server";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            int nada = open("/dev/null", O_WRONLY);
            if (nada >= 0) dup2(nada, 1), dup2(nada, 2);
            std::string port = std::to_string(port_);
            execlp("redis-server", "redis-server", "--port", port.c_str(), "--bind", "127.0.0.1", "--save", "",
                   "--appendonly", "no", "--loglevel", "warning", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid_ < 0) {
            why_ = "fork failed";
            return;
        }
        // Up to five seconds for it to answer a PING.
        for (int i = 0; i < 100; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                why_ = "redis-server is not installed or did not start (scripts/deps.sh installs it)";
                return;
            }
            if (ping()) {
                ok_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        why_ = "redis-server did not answer within five seconds";
    }
    ~RedisServidor() { parar(); }
    RedisServidor(const RedisServidor&) = delete;
    RedisServidor& operator=(const RedisServidor&) = delete;

    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }
    uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    void parar() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
        ok_ = false;
    }

private:
    static uint16_t porta_livre() {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0) return 0;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        uint16_t port = 0;
        if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            port = ntohs(a.sin_port);
        close(s);
        return port;
    }
    bool ping() const {
        timeval tv{0, 200000};
        redisContext* c = redisConnectWithTimeout("127.0.0.1", port_, tv);
        bool up = false;
        if (c && !c->err) {
            auto* r = static_cast<redisReply*>(redisCommand(c, "PING"));
            up = r && r->type == REDIS_REPLY_STATUS;
            if (r) freeReplyObject(r);
        }
        if (c) redisFree(c);
        return up;
    }

    uint16_t port_ = 0;
    pid_t pid_ = -1;
    bool ok_ = false;
    std::string why_;
};

}  // namespace penalti::testing
