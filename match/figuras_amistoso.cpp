/*
 * Dresses the keeper and the kicker of one turn and plays their animations. Each figure takes its
 * player from the match interface in start, falls back to a blank one, and hands the look codes to
 * its body parts. Animation events drive the rest: the kicker's run-up calls back into the match
 * to prepare and to strike, and the end of a dive unlocks the keeper's reaction. The flags pulou
 * and correu keep a dive or an automatic run-up from starting twice.
 */
#include "match/figuras_amistoso.hpp"

#include "engine/animation/animator.hpp"
#include "engine/random.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/interface_partida.hpp"
#include "shell/aparencia/sprite_swap.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"

namespace match {

namespace {

// A figure may lack a part, or a part its swap component; either is skipped without an error.
template <class Parte, class... Args>
void vestir(engine::GameObject* o, Args&&... args) {
    if (!o) return;
    if (auto* p = o->get<Parte>()) p->SetStyle(std::forward<Args>(args)...);
}

}  // namespace

const char* Estado_Goleiro(int a) {
    static const char* mergulhos[] = {"Defesa_0", "Defesa_1", "Defesa_2", "Defesa_3", "Defesa_4",
                                      "Defesa_5", "Defesa_6", "Defesa_7", "Defesa_8"};
    switch (a) {
        case 9: return "Provoca_bracos";
        case 10: return "Provoca_Dir";
        case 11: return "Provoca_Esq";
        case 12: return "Idle";
        case 13: return "Comemora";
        case 14: return "Triste";
        default: return a >= 1 && a <= 8 ? mergulhos[a] : mergulhos[0];
    }
}

// ---------------------------------------------------------------------------
// Keeper

void GK_Amistoso::awake() {
    on_event_int("FimAnima", [this](int levanta) { FimAnima(levanta); });
}

void GK_Amistoso::start() {
    if (!anim) anim = object().get_in_children<engine::Animator>(true);
    if (!gameManager) gameManager = partida_da_cena();
    if (gameManager) jogG = gameManager->jogG;
    // ChangeStyle reads jogG without a check, so it must point at a player before that call.
    if (!jogG) jogG = std::make_shared<data::Jogador>();
    ChangeStyle();
    if (tName) tName->text = jogG->nome;
    if (gameManager && gameManager->ProvocaNaEntrada()) {
        // Enters the taunt cycle at a random step; an argument of 0 on the next line drops it back
        // to idle instead.
        provocacao_num = engine::random().range(0, 4);
        Provoca(engine::random().range(0, 2));
    }
}

void GK_Amistoso::ChangeStyle() {
    vestir<shell::SpriteSwap_GK_Hair>(hair, jogG->hair);
    vestir<shell::SpriteSwap_GK_Border>(border, shell::Tabela_Border(jogG->hair));
    // The keeper belongs to the side that is not kicking, so a home kick puts him in the away
    // side's kit.
    bool casa_chuta = gameManager && gameManager->casaBatendo;
    const Registro_Partida padrao;
    const Registro_Partida& r = gameManager ? gameManager->registro : padrao;
    vestir<shell::SpriteSwap_GK_Kit>(kit, casa_chuta ? r.kitFora : r.kitCasa, jogG->clube_id);
    vestir<shell::SpriteSwap_GK_Body>(body, jogG->body);
    vestir<shell::SpriteSwap_GK_Eyebrown>(eyebrown, jogG->eyebrown);
    vestir<shell::SpriteSwap_GK_Beard>(beard, jogG->beard);
    vestir<shell::SpriteSwap_GK_Boot>(boot, jogG->boot);
    vestir<shell::SpriteSwap_GK_Gloves>(gloves, jogG->gloves);
}

void GK_Amistoso::Provoca(int provocacao) {
    if (pulou) return;
    if (provocacao == 0) {
        provocacao_num = 0;
        PlayAnim(12);
        return;
    }
    // One call plays one step of the cycle: 0, 1 and 2 give codes 9, 10 and 11, then 3 gives 12,
    // idle, and wraps to 0. The wrap is not narrated, since provocacao_num is 0 by then.
    int n = provocacao_num;
    PlayAnim(n < 3 ? 9 + n : 12);
    provocacao_num = n < 3 ? n + 1 : 0;
    if (provocacao_num != 0 && gameManager) gameManager->Narrar(9);
}

void GK_Amistoso::PlayAnim(int animacao) {
    if (!anim) return;
    const char* estado = Estado_Goleiro(animacao);
    // The two reactions play on layer 1 and everything else on layer 0, which is why AnimaResult
    // raises that layer's weight first.
    anim->play(estado, (animacao == 13 || animacao == 14) ? 1 : 0);
    if (espelho) espelho(animacao);
}

void GK_Amistoso::DefesaAnim(int cantoGK) {
    if (pulou) return;  // one dive per turn
    pulou = true;
    // A corner outside 1..8 becomes the centre, so PlayAnim cannot take it for a taunt code such
    // as 9.
    zona_ = cantoGK >= 1 && cantoGK <= 8 ? cantoGK : 0;
    PlayAnim(zona_);
}

void GK_Amistoso::FimAnima(int levanta) {
    // The result and the end of the dive can come in either order. A result that came first waits
    // in resultGol and is played from here; one that comes later finds fimAnima set and plays at
    // once.
    fimAnima = true;
    AnimaResult(resultGol);
    if (levanta == 1 && body) {
        // The parts all go to one point, a unit above the body, worked out before the loop moves
        // the body itself.
        pos = body->transform().position() + engine::Vec3{0, 1, 0};
        for (auto* p : {body, beard, eyebrown, kit, boot, gloves, hair, border})
            if (p) p->transform().set_position(pos);
    }
}

void GK_Amistoso::AnimaResult(int result) {
    resultGol = result;
    // An undecided kick (0) gets no reaction: the dive holds its stretch until the
    // ball is decided, so an early dive still covers its corner when the ball arrives.
    if (!fimAnima || !anim || result == 0) return;
    anim->set_layer_weight(1, 1);
    PlayAnim(result == 1 ? 14 : 13);
    // The reactions are standing poses: he gets up where he fell.
    for (auto* p : {body, beard, eyebrown, kit, boot, gloves, hair, border})
        if (p)
            if (auto* f = p->get<cena::Figura_Em_Pe>()) f->no_chao = true;
}

// ---------------------------------------------------------------------------
// Kicker

void Player_Amistoso::awake() {
    on_event("SetPrepare", [this] {
        if (gameManager) gameManager->SetPrepare();
    });
    on_event("SetKick", [this] {
        if (gameManager) gameManager->SetKick();
    });
}

void Player_Amistoso::start() {
    if (!animBody) animBody = object().get_in_children<engine::Animator>(true);
    if (!gameManager) gameManager = partida_da_cena();
    if (gameManager) jogC = gameManager->jogC;
    if (!jogC) jogC = std::make_shared<data::Jogador>();
    ChangeStyle();
    if (tName) tName->text = jogC->nome;
}

void Player_Amistoso::ChangeStyle() {
    const std::string& perna = jogC->perna_dominante;
    bool casa = gameManager && gameManager->casaBatendo;
    const Registro_Partida padrao;
    const Registro_Partida& r = gameManager ? gameManager->registro : padrao;
    const std::string& kit_lado = casa ? r.kitCasa : r.kitFora;
    vestir<shell::SpriteSwap_Body>(body, perna, jogC->body);
    vestir<shell::SpriteSwap_Eyebrown>(eyebrown, perna, jogC->eyebrown);
    vestir<shell::SpriteSwap_Beard>(beard, perna, jogC->beard);
    vestir<shell::SpriteSwap_Kit>(kit, jogC->p1, kit_lado, perna, jogC->clube_id);
    auto& clube = casa ? r.mandante : r.visitante;
    // The number's colour follows the kit worn, not the side: an away club in its "Casa" kit takes
    // unif_num1, any other kit takes unif_num2, and no club gives code 0.
    int codigo = clube ? (kit_lado == "Casa" ? clube->unif_num1 : clube->unif_num2) : 0;
    engine::Color cor = shell::Tabela_Cores(codigo);
    cor.a = 1;
    vestir<shell::SpriteSwap_Number>(number, perna, jogC->num_camisa, cor);
    vestir<shell::SpriteSwap_Boot>(boot, perna, jogC->boot);
    vestir<shell::SpriteSwap_Accessory>(accessory, perna, jogC->accessory);
    vestir<shell::SpriteSwap_Gloves>(gloves, perna, jogC->gloves);
    if (gloves) gloves->set_active(jogC->p1 == "G");
    vestir<shell::SpriteSwap_Hair>(hair, perna, jogC->hair);
    vestir<shell::SpriteSwap_Border>(border, jogC->p1, perna, shell::Tabela_Border(jogC->hair));
}

void Player_Amistoso::update() {
    if (!gameManager || correu || !gameManager->batedor_automatico) return;
    if (!gameManager->statusBatendo && gameManager->autorizado) {
        // Set before the wait begins, so the next frames do not start a second run-up while
        // WaitPlayer sleeps.
        correu = true;
        start_coroutine(WaitPlayer());
    }
}

engine::Task Player_Amistoso::WaitPlayer() {
    co_await engine::wait_seconds(engine::random().range(4, 6));
    AnimaChute();
}

void Player_Amistoso::AnimaChute() {
    // Set here too, for a run-up that does not come through update, so the automatic start stays
    // off afterwards.
    correu = true;
    if (gameManager) gameManager->Narrar(3);
    PlayAnimation(1);
}

void Player_Amistoso::PlayAnimation(int code) {
    if (!animBody) return;
    switch (code) {
        case 1: animBody->play("Player_Chute"); break;
        case 2: animBody->play("Player_Gol"); break;
        case 3: animBody->play("Player_Perdeu"); break;
        default: return;
    }
    // Reached only for codes 1 to 3, so the listener is not told of a state that did not play.
    if (espelho) espelho(code);
}

// On result 1 the kicker plays "Player_Gol" where the keeper plays "Triste"; any other value plays
// "Player_Perdeu".
void Player_Amistoso::AnimaResult(int result) { PlayAnimation(result == 1 ? 2 : 3); }

}  // namespace match
