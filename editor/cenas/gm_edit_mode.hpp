#pragma once
// The database editor scene "Edit_Mode": the club browser (leagues, clubs, the squad), the
// player form with its preview, the club and stadium panels, transfer and deletion. Every
// write goes through the editor's data access as one action; a refusal or a failed write
// shows its message and changes nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/cenas/player_edit.hpp"
#include "editor/connection_db_edit_mode.hpp"
#include "engine/engine.hpp"
#include "engine/ui/build.hpp"
#include "shell/tela/kit.hpp"

namespace editor {

// The club whose line-up the editor's line-up screen edits; it carries the club back.
struct EditEscalacao {
    static std::shared_ptr<data::Clube_Copa> clubeEdit;
    // Why the line-up screen's save did not go through, for "Edit_Mode" to say when it opens.
    static Recusa aviso;
};

class GM_Edit_Mode;

// The script of a squad row: a press selects (or deselects) its player.
class Btn_Jog_Edicao : public engine::Component {
public:
    GM_Edit_Mode* gameCtrl = nullptr;
    int jogador_id = 0;
    void ClickBtn();
};

// One orientation's widgets.
struct Vista_Editor {
    engine::GameObject* panelClube = nullptr;
    engine::GameObject* panelJogador = nullptr;
    engine::Dropdown* dropdown_Ligas = nullptr;
    engine::Dropdown* dropdown_Clubes = nullptr;
    shell::Lista_Linhas* elenco = nullptr;
    engine::Button *btnEdit = nullptr, *btnTransfer = nullptr, *btnDelete = nullptr, *btnNovo = nullptr;
    engine::Button *btnInfoClube = nullptr, *btnInfoEstadio = nullptr, *btnEscalacao = nullptr, *btnVoltar = nullptr;
    // The player form.
    engine::InputField* iptNome = nullptr;
    engine::Dropdown *dropdown_Pais = nullptr, *dropDia = nullptr, *dropMes = nullptr, *dropAno = nullptr,
                     *dropPerna = nullptr;
    std::array<engine::Button*, 3> btnsPosicoes{};
    std::array<engine::Slider*, 10> sldHab{};
    std::array<engine::Text*, 10> txtHab{};
    std::array<engine::Button*, 9> btnsCantos{};
    engine::Text* txtNum = nullptr;
    engine::Button* btnGloves = nullptr;
    engine::GameObject *panelBody = nullptr, *panelHair = nullptr, *panelEye = nullptr, *panelBeard = nullptr,
                       *panelNum = nullptr, *panelBoot = nullptr, *panelAcc = nullptr, *panelGloves = nullptr;
    std::array<engine::Button*, 7> btnsHairColors{}, btnsBeardColors{};
    engine::GameObject *coresHair = nullptr, *coresBeard = nullptr;  // the colour rows
    engine::Slider* sldNumero = nullptr;
    engine::Text* txtNumero = nullptr;
    PlayerEdit* player = nullptr;
    // Transfer, refusal and deletion.
    engine::GameObject *panelTransfer = nullptr, *panelTransferInvalid = nullptr, *panel_Delete = nullptr;
    engine::Dropdown *dropdown_LigasTransfer = nullptr, *dropdown_ClubesTransfer = nullptr;
    engine::Text *txtTransferJogador = nullptr, *txtLimite = nullptr, *txtDelete = nullptr;
    engine::Button* btn_confirmaDel = nullptr;
    // Club and stadium names.
    engine::GameObject *panelInfoClube = nullptr, *panelInfoEstadio = nullptr;
    engine::InputField *nomeClube = nullptr, *nomeClubeAbrev = nullptr, *nomeTecnico = nullptr, *nomeEstadio = nullptr;
    engine::UiImage *imgClube = nullptr, *imgEstadio = nullptr;
};

class GM_Edit_Mode : public engine::Component {
public:
    std::unique_ptr<Banco_DB_Load> banco;
    std::unique_ptr<ConnectionDB_Edit_Mode> db;
    engine::ui::Pair<Vista_Editor> vistas;
    shell::Trava_Cena saida;

    int iLiga = 0, iClube = 0, iLigaTransfer = 0, iClubeTransfer = 0;
    bool ligaCheck = false, clubeCheck = false, ligaCheckTransfer = false, clubeCheckTransfer = false;
    bool bSave = false;
    int iJogID = 0;
    int iCantoPref = 0;
    int hairTipo = 0, beardTipo = 0;  // the shape whose colour row is open
    data::Lista<data::Jogador> listElencoID;
    std::shared_ptr<data::Jogador> jogadorSelecionado;
    engine::Color yellow = shell::paleta::amarelo;

    void start() override;

    Vista_Editor& v() { return vistas.shown(); }
    std::shared_ptr<data::Clube_Copa> clube_nas_listas() const;  // the club at the dropdowns

    // Browser.
    void PreencheDados();
    void ChangeLiga();
    void ChangeClube();
    void ClickButtonJogador(int jogador_id);
    void EnableEditTransfer();
    // Form.
    void EditarJogador();
    void NovoJogador();
    void CancelarEdicao();
    void SavePlayer();
    void ChangeMonth();
    void ChangeYear();
    void ChangePerna();
    void ChangePosition(int qual);
    void EscolheCanto(int index);
    void AbrirEscolha(engine::GameObject* Vista_Editor::*painel);
    void FecharEscolhas();
    void ChangeLook(int PlayerEdit::*campo, int valor);
    void ChangeHair(int tipo);
    void ChangeBeard(int tipo);
    void EscolheCor(bool cabelo, int indice);
    void SldChangeNumber();
    void ChangeNumber();
    void ChangeKit(const std::string& direcao);
    void ChangeKitLocal();
    void MudaAnimacao(int pose);
    // Transfer and deletion.
    void TransferirJogador();
    void ChangeLigaTransfer();
    void SaveTransfer();
    void CancelTransfer();
    void CancelTransferInvalida();
    void DeletePlayer();
    void Confirma_Exclusao();
    void CancelDelete();
    // Club and stadium.
    void InfoClube();
    void CancelInfoClube();
    void SaveClubeInfo();
    void InfoEstadio();
    void CancelInfoEstadio();
    void SaveEstadioInfo();
    // Ways out.
    void EditarEscalacao();
    void BackMenu();

    // The form as a player (what a save would write).
    data::Jogador jogador_do_formulario() const;

private:
    void PreenchePais();
    void PreencheLigas();
    void PreencheClubes();
    void PreencheElenco();
    void PreencheJogador(const data::Jogador& j);
    void LimpaJogador();
    void FillComboDate();
    void FillPos();
    void PreencheLigasTransfer();
    void PreencheClubesTransfer();
    void Aviso(const Resultado_Edicao& r);
    void Depois_De_Gravar(int clube_id);
    void Mostrar(engine::GameObject* Vista_Editor::*painel, bool ativo);
    engine::Task WaitClubeIn();
    engine::Task WaitClubeOut();
};

}  // namespace editor
