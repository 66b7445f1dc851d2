#include "data/competicao/memorycard_load.hpp"

#include <filesystem>
#include <type_traits>

#include "data/competicao/competicao_schema.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/save_load.hpp"
#include "engine/log.hpp"
#include "engine/paths.hpp"

namespace data {

using Arquivo = SaveLoad<Memory_Card>;

Salvamento Salvamento::pronto(bool ok) {
    Salvamento s;
    s.estado_->feito = true;
    s.estado_->ok = ok;
    return s;
}

bool Salvamento::aguardar() const {
    if (!feito() && engine::Engine::has_current()) engine::Engine::current().worker().finish();
    return ok();
}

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
    if (settings.has_key(memoryKey)) memoryVersion = settings.get_string(memoryKey);
    else settings.set_string(memoryKey, PENALTI_VERSION);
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
            ++versao_;
            arquivo_em_dia_ = true;
            if (save_load::recovered(memoryFolder, memoryFile)) copia_recuperada = true;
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

Salvamento MemoryCard_Load::SaveData() { return gravar(nullptr); }

Salvamento MemoryCard_Load::gravar(std::shared_ptr<const void> descartar) {
    mudou();
    // The worker gets a card of its own: the snapshots it points to are never changed once
    // taken (a save makes a new one, a restore copies out of it), so nothing it reads is
    // touched by a frame meanwhile.
    auto card = std::make_shared<const Memory_Card>(*memoryCard);
    const std::string caminho = Arquivo::GetFilePath(memoryFolder, memoryFile);
    const uint64_t pedido = ++pedidos_, versao = versao_;
    Salvamento s;
    esperando_.emplace_back(pedido, s);
    std::weak_ptr<int> vivo = vivo_;
    object().engine().worker().post(
        [this, vivo, card = std::move(card), caminho, pedido, versao,
         descartar = std::move(descartar)]() mutable -> engine::WorkerQueue::Result {
            std::string erro;
            const bool ok = Arquivo::SavePath(*card, caminho, &erro);
            descartar.reset();  // a replaced snapshot is freed here, not in a frame
            return [this, vivo, pedido, versao, ok, erro] {
                if (!vivo.expired()) gravado(pedido, versao, ok, erro);
            };
        },
        "MemoryCard:" + caminho);
    return s;
}

void MemoryCard_Load::gravado(uint64_t pedido, uint64_t versao, bool ok, const std::string& erro) {
    if (!ok)
        engine::log::error("MemoryCard: the save file could not be written (" + erro + "); the earlier file is kept");
    // A write answers for every save asked up to it: a save that waited was replaced by a
    // later one, whose card holds it.
    while (!esperando_.empty() && esperando_.front().first <= pedido) {
        auto& e = *esperando_.front().second.estado_;
        e.feito = true;
        e.ok = ok;
        e.erro = erro;
        esperando_.erase(esperando_.begin());
    }
    arquivo_em_dia_ = ok && versao == versao_;
    // Done either way once the competition's save is through: screens waiting on it must not hang.
    if (esperando_.empty() && pedido_competicao_ != 0) salvo = true;
}

bool MemoryCard_Load::Aguardar() {
    Salvamento ultimo = esperando_.empty() ? Salvamento::pronto(arquivo_em_dia_) : esperando_.back().second;
    return ultimo.aguardar();
}

Salvamento MemoryCard_Load::SetClube(int clube_id) {
    memoryCard->clube_id = clube_id;
    return SaveData();
}

Salvamento MemoryCard_Load::SetIdioma(int idioma) {
    memoryCard->idioma = idioma;
    if (trocar_idioma) trocar_idioma(Nome_Idioma(idioma));
    return SaveData();
}

template <class Twin>
Copias_Anteriores& MemoryCard_Load::copias() {
    if constexpr (std::is_same_v<Twin, Temporada_Full>) return copias_[0];
    else if constexpr (std::is_same_v<Twin, CampeonatoFull>) return copias_[1];
    else if constexpr (std::is_same_v<Twin, CopaFull>) return copias_[2];
    else return copias_[3];
}

template <class Twin>
Salvamento MemoryCard_Load::salvar(std::shared_ptr<Twin> Memory_Card::*snapshot) {
    salvo = false;
    // The replaced snapshot, and what the mode kept of the one before, go on the worker.
    auto descartar = std::make_shared<std::pair<std::shared_ptr<const void>, std::shared_ptr<void>>>();
    descartar->first = std::move((*memoryCard).*snapshot);
    // Only what play changed since the last snapshot or restore is copied anew.
    Copia_Profunda copia(copias<Twin>());
    (*memoryCard).*snapshot = Instantaneo_Save::Tirar<Twin>(copia);
    descartar->second = copia.Concluir((*memoryCard).*snapshot);
    memoryCard->Completar();  // a container saved before it had a header saves an empty one
    Salvamento s = gravar(std::move(descartar));
    pedido_competicao_ = pedidos_;
    return s;
}

template <class Twin>
void MemoryCard_Load::restaurar(std::shared_ptr<Twin> Memory_Card::*snapshot) {
    // A save still on its way is let through first: the file then says what the card does.
    if (!esperando_.empty()) Aguardar();
    // The card in memory never shares an object with a running competition, so while it
    // is exactly what the file holds (last written or read whole) reading the file again
    // would give the same card; it is read again only when they may differ.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(Arquivo::GetFilePath(memoryFolder, memoryFile), ec))) {
        // The file went away while the game runs: the card in memory is the user's club,
        // language and competitions, so it is written back rather than replaced by a fresh one.
        engine::log::warning("MemoryCard: the save file is gone; the card in memory is written again");
        SaveData();
    } else if (!arquivo_em_dia_ && !engine::paths::kept_in_place(Arquivo::GetFilePath(memoryFolder, memoryFile))) {
        // (A file left as found this run is not the card's: the card in memory is.)
        LoadData();
    }
    auto copia = Copia_Profunda::Lembrando_Origens(copias<Twin>());
    Instantaneo_Save::Restaurar((*memoryCard).*snapshot, copia);
    // What the mode kept of its last snapshot goes on the worker.
    object().engine().worker().post(
        [velhas = copia.Concluir((*memoryCard).*snapshot)]() mutable -> engine::WorkerQueue::Result {
            velhas.reset();
            return {};
        });
}

Salvamento MemoryCard_Load::SetTemporada() { return salvar(&Memory_Card::temporada); }
Salvamento MemoryCard_Load::SetCampeonato() { return salvar(&Memory_Card::campeonato); }
Salvamento MemoryCard_Load::SetCopa() { return salvar(&Memory_Card::copa); }
Salvamento MemoryCard_Load::SetFG() { return salvar(&Memory_Card::faseGrupo); }

void MemoryCard_Load::GetTemporada() { restaurar(&Memory_Card::temporada); }
void MemoryCard_Load::GetCampeonato() { restaurar(&Memory_Card::campeonato); }
void MemoryCard_Load::GetCopa() { restaurar(&Memory_Card::copa); }
void MemoryCard_Load::GetFG() { restaurar(&Memory_Card::faseGrupo); }

// The resets leave an empty snapshot with a header of zeros, as a first run does, since
// the loading scenes read the header's id to learn whether a competition is saved.
void MemoryCard_Load::ClearTemporada() {
    Temporada_Completa::ClearAll();
    memoryCard->temporada = Memory_Card::GetTemp();
    mudou();
}
void MemoryCard_Load::ClearCampeonato() {
    Campeonato_Completo::ClearAll();
    memoryCard->campeonato = Memory_Card::GetCamp();
    mudou();
}
void MemoryCard_Load::ClearCopa() {
    Copa_Completa::ClearAll();
    memoryCard->copa = Memory_Card::GetCopa();
    mudou();
}
void MemoryCard_Load::ClearFG() {
    FaseGrupos_Completo::ClearAll();
    memoryCard->faseGrupo = Memory_Card::GetFG();
    mudou();
}

Salvamento MemoryCard_Load::ClearData() {
    ClearTemporada();
    ClearCampeonato();
    ClearCopa();
    ClearFG();
    memoryCard->clube_id = 0;
    memoryCard->idioma = 0;
    return SaveData();
}

}  // namespace data
