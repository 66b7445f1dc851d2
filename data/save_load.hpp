#pragma once
// SaveLoad<T>: reads, writes and deletes one object graph per file, the file
// of folder F and name N being <persistent data>/data/F/N.zvt, in the MS-NRBF
// object-graph format. T needs an engine::nrbf description.
//
// Saving never puts the old file at risk: the new graph goes to a temporary
// file that replaces the old one only once it is whole and on disk. Beside the
// file lie its check and the last good copy (engine/checked_file.hpp); the file
// itself is exactly the graph, so other readers of the format read it as it is.
// A file that fails its check or does not decode is kept aside
// (".corrupt-<stamp>") and the last good copy loads in its place, so the user's
// data is never silently destroyed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.hpp"
#include "engine/nrbf/nrbf.hpp"

namespace data {

namespace save_load {
std::string file_path(const std::string& folder, const std::string& file);
// The file or its last good copy is there.
bool exists(const std::string& folder, const std::string& file);
// Replaces the file at `path` with `bytes` atomically, keeping the one before as the
// last good copy; logs and returns false on failure. Safe on the worker thread.
bool write_path(const std::string& path, std::string_view bytes, std::string* error);
bool write(const std::string& folder, const std::string& file, std::string_view bytes, std::string* error);
// The file's bytes, or those of its last good copy when the file is missing, fails its
// check or `accept` refuses it (each refused copy is logged and set aside). False when
// neither gives a graph. A last good copy that loads takes the file's place again.
using Accept = std::function<bool(const std::string& bytes, std::string& why)>;
bool read(const std::string& folder, const std::string& file, const Accept& accept);
// The file of folder and name loaded from its last good copy in this run (the loading
// scenes tell the player); forget() clears it once told.
bool recovered(const std::string& folder, const std::string& file);
void forget_recovered(const std::string& folder, const std::string& file);
void clear(const std::string& folder, const std::string& file);
}  // namespace save_load

template <class T>
class SaveLoad {
public:
    static std::string GetFilePath(const std::string& folder, const std::string& file) {
        return save_load::file_path(folder, file);
    }

    static bool ExistFile(const std::string& folder, const std::string& file) {
        return save_load::exists(folder, file);
    }

    // The bytes of the graph of `data`, or none (logged, `error` says why).
    static std::optional<std::string> Encode(const T& data, const std::string& path, std::string* error = nullptr) {
        try {
            return engine::nrbf::write(data);
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            engine::log::warning("cannot encode " + path + ": " + e.what());
            return std::nullopt;
        }
    }

    // Writes the graph of `data` to `path`; safe on the worker thread for a graph
    // nothing else changes meanwhile.
    static bool SavePath(const T& data, const std::string& path, std::string* error = nullptr) {
        auto bytes = Encode(data, path, error);
        return bytes && save_load::write_path(path, *bytes, error);
    }

    // Writes the graph of `data`, replacing any earlier file. False (and the old
    // file untouched) when the file cannot be written; `error` says why.
    static bool Save(const T& data, const std::string& folder, const std::string& file, std::string* error = nullptr) {
        return SavePath(data, GetFilePath(folder, file), error);
    }

    // The graph read back, or none when neither the file nor its last good copy gives one.
    static std::optional<T> Load(const std::string& folder, const std::string& file) {
        std::optional<T> out;
        save_load::read(folder, file, [&](const std::string& bytes, std::string& why) {
            auto result = engine::nrbf::read<T>(bytes);
            if (!result) {
                why = result.error();
                return false;
            }
            out = std::move(result).value();
            return true;
        });
        if (out) engine::log::line("Load completo!");
        return out;
    }

    static void Clear(const std::string& folder, const std::string& file) { save_load::clear(folder, file); }
};

}  // namespace data
