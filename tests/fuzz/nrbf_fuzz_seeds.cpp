// Writes the fuzz target's seed corpus: streams from our own writer.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/nrbf/nrbf.hpp"
#include "support/nrbf_sample_model.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: nrbf_fuzz_seeds DIR\n";
        return 2;
    }
    namespace fs = std::filesystem;
    fs::path dir = argv[1];
    fs::create_directories(dir);
    auto put = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    };
    nrbf_sample::Probe lists;
    lists.il = {1, 2, 3, 4, 5};
    lists.oil = std::vector<int>{};
    lists.osl = {std::nullopt, "x"};
    lists.children = {std::make_shared<nrbf_sample::Probe>(), nullptr};
    put("probe-default", engine::nrbf::write(nrbf_sample::Probe{}));
    put("probe-sample", engine::nrbf::write(*nrbf_sample::make_probe()));
    put("probe-lists", engine::nrbf::write(lists));
    put("player", engine::nrbf::write(nrbf_sample::Jogador{}));
    put("database-small", engine::nrbf::write(nrbf_sample::make_database(2, 11)));
    return 0;
}
