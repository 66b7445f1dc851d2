#pragma once
// The save service, found by the tag "MemoryCard": it keeps the one Memory_Card of the
// game and its file data/MemoryCard/saveData.zvt. It lives for the whole run (a later
// copy destroys itself). At start it reads the file, or on a first run writes an empty
// card, then sets `loaded`. Every change goes to the file at once: the frame that asks
// takes the snapshot, and the engine's worker queue encodes and writes the file; the
// outcome comes back at a later frame's start (a Salvamento). A save asked while another
// waits replaces it (the newer card holds every change), and never interleaves with the
// one being written.
//
//     auto* card = data::MemoryCard_Load::instance();
//     card->SetCampeonato();                 // snapshot of Campeonato_Completo, file being rewritten
//     data::Campeonato_Completo::ClearAll();
//     card->GetCampeonato();                 // the saved league back in Campeonato_Completo
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/competicao/copia_profunda.hpp"
#include "data/competicao/memory_card.hpp"
#include "data/competicao/salvamento.hpp"
#include "engine/engine.hpp"

namespace data {

class MemoryCard_Load : public engine::Component, public engine::SingleInstance<MemoryCard_Load> {
public:
    static constexpr const char* tag = "MemoryCard";

    std::shared_ptr<Memory_Card> memoryCard = std::make_shared<Memory_Card>();  // never none
    bool salvo = false;   // false from a competition save until the file holds it (or the write failed)
    bool loaded = false;  // true once the card is read or made
    const std::string memoryFolder = "MemoryCard";
    const std::string memoryFile = "saveData";
    const std::string memoryKey = "Memory_Version";  // the first-run mark
    std::string memoryVersion;                       // the mark as read at start

    // Switches the localization table's current language ("Portuguese", "Spanish",
    // "English"); set by whoever owns the table.
    static inline std::function<void(const std::string&)> trocar_idioma;
    // The language name of a Codigo_Idioma: 3 English, 2 Spanish, any other Portuguese.
    static std::string Nome_Idioma(int idioma);

    // A new object in the scene, tagged "MemoryCard", holding the service.
    static MemoryCard_Load& Criar(engine::Scene& cena);

    void awake() override;
    void start() override;

    // Reads the card from the file; a missing or unreadable file gives a fresh card,
    // written at once (an unreadable one is first kept aside). Sets `loaded`. A file that
    // failed its check and was replaced by its last good copy sets `copia_recuperada`.
    void LoadData();
    // Writes the whole card on the worker; not ok (with a log line) when the file could
    // not be written, the earlier file then staying whole.
    Salvamento SaveData();
    // Waits for every save asked so far to reach the file; true when the last one did.
    bool Aguardar();
    bool copia_recuperada = false;  // the card came from the last good copy this run

    Salvamento SetClube(int clube_id);
    int GetClube() const { return memoryCard->clube_id; }
    Salvamento SetIdioma(int idioma);
    int GetIdioma() const { return memoryCard->idioma; }

    // Snapshot of the mode's running competition into the card, then the file rewritten.
    // Not ok when the file could not be written (the card in memory holds the snapshot).
    Salvamento SetTemporada();
    Salvamento SetCampeonato();
    Salvamento SetCopa();
    Salvamento SetFG();
    // Re-reads the file and gives the mode's running container the saved competition.
    void GetTemporada();
    void GetCampeonato();
    void GetCopa();
    void GetFG();

    // Resets.
    Salvamento ClearData();
    void ClearTemporada();
    void ClearCampeonato();
    void ClearCopa();
    void ClearFG();
    void ClearClube() {
        memoryCard->clube_id = 0;
        mudou();
    }
    void ClearIdioma() {
        memoryCard->idioma = 0;
        mudou();
    }

private:
    template <class Twin>
    Salvamento salvar(std::shared_ptr<Twin> Memory_Card::*snapshot);
    void mudou() {
        ++versao_;
        arquivo_em_dia_ = false;
    }
    // Posts the card's write; `descartar` (a snapshot the card no longer holds) is let go
    // on the worker.
    Salvamento gravar(std::shared_ptr<const void> descartar);
    void gravado(uint64_t pedido, uint64_t versao, bool ok, const std::string& erro);
    template <class Twin>
    void restaurar(std::shared_ptr<Twin> Memory_Card::*snapshot);
    // Each mode's last snapshot or restore, so the next snapshot copies only what changed.
    template <class Twin>
    Copias_Anteriores& copias();
    Copias_Anteriores copias_[4];

    bool claimed_ = false;
    bool arquivo_em_dia_ = false;     // the card in memory is what the file holds
    uint64_t versao_ = 0;             // counts changes of the card in memory
    uint64_t pedidos_ = 0;            // saves asked
    uint64_t pedido_competicao_ = 0;  // the latest competition save asked
    // Saves asked whose outcome is not known yet, oldest first, by request number.
    std::vector<std::pair<uint64_t, Salvamento>> esperando_;
    std::shared_ptr<int> vivo_ = std::make_shared<int>(0);  // results for a service gone are dropped
};

}  // namespace data
