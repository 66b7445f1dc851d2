#pragma once
// The seed-corpus writers' common part: the folder from the command line and one file
// per seed in it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fuzz {

class Seeds {
public:
    // argv[1] is the folder; `extra` more arguments are expected after it.
    Seeds(int argc, char** argv, const char* usage, int extra = 0) {
        if (argc != 2 + extra) {
            std::cerr << "usage: " << usage << "\n";
            ok_ = false;
            return;
        }
        dir_ = argv[1];
        std::filesystem::create_directories(dir_);
    }
    bool ok() const { return ok_; }
    void put(const char* name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path dir_;
    bool ok_ = true;
};

}  // namespace fuzz
