// Writes the fuzz target's seed corpus: streams from our own writer.
#include "engine/nrbf/nrbf.hpp"
#include "fuzz/seeds.hpp"
#include "support/nrbf_sample_model.hpp"

int main(int argc, char** argv) {
    const fuzz::Seeds seeds(argc, argv, "nrbf_fuzz_seeds DIR");
    // The constructor has already printed the usage text. Going on would write the seeds into the
    // current directory, since the folder path is still empty.
    if (!seeds.ok()) return 2;
    auto put = [&](const char* name, const std::string& bytes) { seeds.put(name, bytes); };
    nrbf_sample::Probe lists;
    lists.il = {1, 2, 3, 4, 5};
    lists.oil = std::vector<int>{};
    // A missing element ahead of a present one, and below it a null pointer after a real object,
    // put nulls at both ends of a list.
    lists.osl = {std::nullopt, "x"};
    lists.children = {std::make_shared<nrbf_sample::Probe>(), nullptr};
    put("probe-default", engine::nrbf::write(nrbf_sample::Probe{}));
    put("probe-sample", engine::nrbf::write(*nrbf_sample::make_probe()));
    put("probe-lists", engine::nrbf::write(lists));
    put("player", engine::nrbf::write(nrbf_sample::Jogador{}));
    put("database-small", engine::nrbf::write(nrbf_sample::make_database(2, 11)));
    return 0;
}
