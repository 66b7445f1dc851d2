#pragma once
// The save service, found by the tag "MemoryCard": it keeps the one Memory_Card of the
// game and its file data/MemoryCard/saveData.zvt. It lives for the whole run (a later
// copy destroys itself). At start it reads the file, or on a first run writes an empty
// card, then sets `loaded`. Every change goes to the file at once.
//
//     auto* card = data::MemoryCard_Load::instance();
//     card->SetCampeonato();                 // snapshot of Campeonato_Completo, file rewritten
//     data::Campeonato_Completo::ClearAll();
//     card->GetCampeonato();                 // the saved league back in Campeonato_Completo
#include <functional>
#include <memory>
#include <string>

#include "data/competicao/memory_card.hpp"
#include "engine/engine.hpp"

namespace data {

class MemoryCard_Load : public engine::Component, public engine::SingleInstance<MemoryCard_Load> {
public:
    static constexpr const char* tag = "MemoryCard";

    std::shared_ptr<Memory_Card> memoryCard = std::make_shared<Memory_Card>();  // never none
    bool salvo = false;                                                         // false only inside a competition save
    bool loaded = false;                                                        // true once the card is read or made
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
    // written at once (an unreadable one is first kept aside). Sets `loaded`.
    void LoadData();
    // Writes the whole card; false (with a log line) when the file could not be written,
    // the earlier file then staying whole.
    bool SaveData();

    bool SetClube(int clube_id);
    int GetClube() const { return memoryCard->clube_id; }
    bool SetIdioma(int idioma);
    int GetIdioma() const { return memoryCard->idioma; }

    // Snapshot of the mode's running competition into the card, then the file rewritten.
    // False when the file could not be written (the card in memory holds the snapshot).
    bool SetTemporada();
    bool SetCampeonato();
    bool SetCopa();
    bool SetFG();
    // Re-reads the file and gives the mode's running container the saved competition.
    void GetTemporada();
    void GetCampeonato();
    void GetCopa();
    void GetFG();

    // Resets.
    bool ClearData();
    void ClearTemporada();
    void ClearCampeonato();
    void ClearCopa();
    void ClearFG();
    void ClearClube() {
        memoryCard->clube_id = 0;
        arquivo_em_dia_ = false;
    }
    void ClearIdioma() {
        memoryCard->idioma = 0;
        arquivo_em_dia_ = false;
    }

private:
    template <class Twin>
    bool salvar(std::shared_ptr<Twin> Memory_Card::*snapshot);
    template <class Twin>
    void restaurar(std::shared_ptr<Twin> Memory_Card::*snapshot);

    bool claimed_ = false;
    bool arquivo_em_dia_ = false;  // the card in memory is what the file holds
};

}  // namespace data
