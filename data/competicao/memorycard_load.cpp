#include "data/competicao/memorycard_load.hpp"

#include "data/competicao/competicao_schema.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/save_load.hpp"
#include "engine/log.hpp"
#include "engine/paths.hpp"

namespace data {

using Arquivo = SaveLoad<Memory_Card>;

std::string MemoryCard_Load::Nome_Idioma(int idioma) {
    if (idioma == Codigo_Idioma::ingles) return "English";
    if (idioma == Codigo_Idioma::espanhol) return "Spanish";
    return "Portuguese";
}

MemoryCard_Load& MemoryCard_Load::Criar(engine::Scene& cena) {
    auto& obj = cena.object("MemoryCard_Load");
    obj.set_tag(tag);
    return obj.add<MemoryCard_Load>();
}

void MemoryCard_Load::awake() { claimed_ = claim_single_instance(this); }

void MemoryCard_Load::start() {
    if (!claimed_) return;  // a later copy, on its way out
    auto& settings = object().engine().settings();
    if (settings.has_key(memoryKey))
        memoryVersion = settings.get_string(memoryKey);
    else
        settings.set_string(memoryKey, PENALTI_VERSION);
    loaded = false;
    LoadData();
}

void MemoryCard_Load::LoadData() {
    const std::string marca = object().engine().settings().get_string(memoryKey);
    if (Arquivo::ExistFile(memoryFolder, memoryFile)) {
        // A readable save is kept even when the first-run mark went missing (settings
        // wiped): it holds the user's club, language and competitions.
        if (auto lido = Arquivo::Load(memoryFolder, memoryFile)) {
            if (memoryVersion != marca)
                engine::log::line("MemoryCard: the first-run mark was missing; keeping the existing save file");
            memoryVersion = marca;
            memoryCard = std::make_shared<Memory_Card>(std::move(*lido));
            memoryCard->Completar();
            arquivo_em_dia_ = true;
            loaded = true;
            return;
        }
        // The loader set a damaged file aside, or left one it could not read or move where
        // it is, protected from the fresh card's writes.
        engine::log::warning("MemoryCard: the save file could not be read; it is kept and a fresh save starts");
    }
    memoryCard = std::make_shared<Memory_Card>();
    memoryVersion = marca;
    SaveData();
    loaded = true;
}

bool MemoryCard_Load::SaveData() {
    std::string erro;
    arquivo_em_dia_ = Arquivo::Save(*memoryCard, memoryFolder, memoryFile, &erro);
    if (arquivo_em_dia_) return true;
    engine::log::error("MemoryCard: the save file could not be written (" + erro + "); the earlier file is kept");
    return false;
}

bool MemoryCard_Load::SetClube(int clube_id) {
    memoryCard->clube_id = clube_id;
    return SaveData();
}

bool MemoryCard_Load::SetIdioma(int idioma) {
    memoryCard->idioma = idioma;
    if (trocar_idioma) trocar_idioma(Nome_Idioma(idioma));
    return SaveData();
}

template <class Twin>
bool MemoryCard_Load::salvar(std::shared_ptr<Twin> Memory_Card::*snapshot) {
    salvo = false;
    (*memoryCard).*snapshot = Instantaneo_Save::Tirar<Twin>();
    memoryCard->Completar();  // a container saved before it had a header saves an empty one
    const bool ok = SaveData();
    salvo = true;  // done either way: screens waiting on it must not hang
    return ok;
}

template <class Twin>
void MemoryCard_Load::restaurar(std::shared_ptr<Twin> Memory_Card::*snapshot) {
    // The card in memory never shares an object with a running competition, so while it
    // is exactly what the file holds (last written or read whole) reading the file again
    // would give the same card; it is read again only when they may differ.
    if (!Arquivo::ExistFile(memoryFolder, memoryFile)) {
        // The file went away while the game runs: the card in memory is the user's club,
        // language and competitions, so it is written back rather than replaced by a fresh one.
        engine::log::warning("MemoryCard: the save file is gone; the card in memory is written again");
        SaveData();
    } else if (!arquivo_em_dia_ && !engine::paths::kept_in_place(Arquivo::GetFilePath(memoryFolder, memoryFile))) {
        // (A file left as found this run is not the card's: the card in memory is.)
        LoadData();
    }
    Instantaneo_Save::Restaurar((*memoryCard).*snapshot);
}

bool MemoryCard_Load::SetTemporada() { return salvar(&Memory_Card::temporada); }
bool MemoryCard_Load::SetCampeonato() { return salvar(&Memory_Card::campeonato); }
bool MemoryCard_Load::SetCopa() { return salvar(&Memory_Card::copa); }
bool MemoryCard_Load::SetFG() { return salvar(&Memory_Card::faseGrupo); }

void MemoryCard_Load::GetTemporada() { restaurar(&Memory_Card::temporada); }
void MemoryCard_Load::GetCampeonato() { restaurar(&Memory_Card::campeonato); }
void MemoryCard_Load::GetCopa() { restaurar(&Memory_Card::copa); }
void MemoryCard_Load::GetFG() { restaurar(&Memory_Card::faseGrupo); }

// The resets leave an empty snapshot with a header of zeros, as a first run does, since
// the loading scenes read the header's id to learn whether a competition is saved.
void MemoryCard_Load::ClearTemporada() {
    Temporada_Completa::ClearAll();
    memoryCard->temporada = Memory_Card::GetTemp();
    arquivo_em_dia_ = false;
}
void MemoryCard_Load::ClearCampeonato() {
    Campeonato_Completo::ClearAll();
    memoryCard->campeonato = Memory_Card::GetCamp();
    arquivo_em_dia_ = false;
}
void MemoryCard_Load::ClearCopa() {
    Copa_Completa::ClearAll();
    memoryCard->copa = Memory_Card::GetCopa();
    arquivo_em_dia_ = false;
}
void MemoryCard_Load::ClearFG() {
    FaseGrupos_Completo::ClearAll();
    memoryCard->faseGrupo = Memory_Card::GetFG();
    arquivo_em_dia_ = false;
}

bool MemoryCard_Load::ClearData() {
    ClearTemporada();
    ClearCampeonato();
    ClearCopa();
    ClearFG();
    memoryCard->clube_id = 0;
    memoryCard->idioma = 0;
    return SaveData();
}

}  // namespace data
