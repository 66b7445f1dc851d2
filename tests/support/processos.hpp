#pragma once
// Child processes for the tests that run the real executables: the relay, games with
// scripted players, a directory server. Every wait is bounded by the wall clock.
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace penalti::testing {

// Starts args[0] with args; its standard output to `saida` when given, else nowhere.
inline pid_t lancar(const std::vector<std::string>& args, int saida = -1) {
    pid_t p = fork();
    if (p == 0) {
        if (saida >= 0) dup2(saida, 1);
        int nulo = ::open("/dev/null", O_WRONLY);
        if (nulo >= 0) dup2(nulo, 2);
        if (saida < 0 && nulo >= 0) dup2(nulo, 1);
        std::vector<char*> v;
        for (auto& a : args) v.push_back(const_cast<char*>(a.c_str()));
        v.push_back(nullptr);
        execv(v[0], v.data());
        _exit(127);
    }
    return p;
}

// Waits for the process up to `segundos` of wall time; kills it past that. Its exit status, or -1.
inline int esperar(pid_t p, double segundos) {
    auto fim = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    int status = 0;
    while (std::chrono::steady_clock::now() < fim) {
        if (waitpid(p, &status, WNOHANG) == p) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(p, SIGKILL);
    waitpid(p, &status, 0);
    return -1;
}

inline nlohmann::json ler_json(const std::filesystem::path& f) {
    std::ifstream in(f);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// True once a line of the file starts with `inicio`, looked for up to `segundos`.
inline bool esperar_linha(const std::filesystem::path& f, const std::string& inicio, double segundos) {
    auto fim = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    while (std::chrono::steady_clock::now() < fim) {
        std::ifstream in(f);
        std::string l;
        while (std::getline(in, l))
            if (l.rfind(inicio, 0) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// A relay process started with `args`; its address, read from the first line it prints.
struct Relay_Processo {
    pid_t pid = -1;
    std::string endereco;
    explicit Relay_Processo(std::vector<std::string> args) {
        int tubo[2];
        if (pipe(tubo) != 0) return;
        pid = lancar(args, tubo[1]);
        close(tubo[1]);
        FILE* linha = fdopen(tubo[0], "r");
        char buf[256] = {};
        if (linha && fgets(buf, sizeof buf, linha)) {
            std::string texto = buf;
            endereco = texto.substr(texto.rfind(' ') + 1);
            endereco = endereco.substr(0, endereco.find_last_not_of("\r\n") + 1);
        }
        // The relay prints little more; the read end may close.
        if (linha) fclose(linha);
    }
    ~Relay_Processo() { parar(SIGTERM); }
    void parar(int sinal) {
        if (pid <= 0) return;
        kill(pid, sinal);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
};

}  // namespace penalti::testing
