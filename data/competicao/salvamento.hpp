#pragma once
// The outcome of one save asked of the save service (memorycard_load.hpp): the file is
// written on the engine's worker queue, so a screen that asked learns the outcome at a
// later frame.
//
//     auto s = card.SetTemporada();
//     co_await engine::wait_until([s] { return s.feito(); });
//     if (!s.ok()) aviso(engine::tr("Modo.SalvarFalhou"));
#include <memory>
#include <string>

namespace data {

// One save asked of the service; its outcome is known once `feito()`.
class Salvamento {
public:
    static Salvamento pronto(bool ok);  // a save with nothing to write (or refused at once)
    bool feito() const { return estado_->feito; }
    bool ok() const { return estado_->ok; }  // meaningful once feito()
    const std::string& erro() const { return estado_->erro; }
    // Waits on this thread until the file is written (tools, tests); the outcome.
    bool aguardar() const;

private:
    friend class MemoryCard_Load;
    struct Estado {
        bool feito = false;
        bool ok = false;
        std::string erro;
    };
    std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
};

}  // namespace data
