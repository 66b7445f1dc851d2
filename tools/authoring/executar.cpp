/*
 * Runs a command body and maps its outcome to an exit code: 0 on a normal return, 2 plus the usage
 * line for Erro_Uso, 1 for other standard exceptions.
 */
#include "tools/authoring/executar.hpp"

#include <cstdio>
#include <stdexcept>

#include "tools/authoring/argumentos.hpp"

namespace authoring {

int executar(const std::string& comando, const std::string& uso, const std::function<void()>& corpo) {
    try {
        corpo();
        return 0;
    } catch (const Erro_Uso& e) {
        std::fprintf(stderr, "penalti-tool %s: %s\nusage: penalti-tool %s %s\n", comando.c_str(), e.what(),
                     comando.c_str(), uso.c_str());
        // Differs from 1 so scripts can tell a wrong command line from a failed run.
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "penalti-tool %s: %s\n", comando.c_str(), e.what());
        return 1;
    }
}

}  // namespace authoring
