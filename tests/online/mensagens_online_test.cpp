// The online message table: one entry per message and view, and the check
// every call passes before its handler runs (name, scene, argument types and
// who may send it, the sender being the relay's word).
#include "online/protocolo/mensagens_online.hpp"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace online;
using engine::net::Args;
using engine::net::Call;
using engine::net::Role;

TEST(MensagensOnline, EachMessageOfEachViewAndSceneIsListedOnce) {
    std::set<std::tuple<std::string, std::string, int>> seen;
    std::set<std::string> views = {vistas::lobby,   vistas::selecao, vistas::escalacao, vistas::ordem,
                                   vistas::partida, vistas::bola,    vistas::batedor,   vistas::goleiro};
    for (auto& m : tabela_mensagens()) {
        // insert() reports false when the same name, view and scene came before, so a duplicate
        // entry is caught at its second appearance and named in the message.
        EXPECT_TRUE(seen.insert({m.nome, m.vista, int(m.fase)}).second) << m.nome << " on " << m.vista;
        // A view missing from the set above fails here, so a new view has to be added to that list
        // as well as to the table.
        EXPECT_TRUE(views.count(m.vista)) << m.nome;
        EXPECT_LE(m.args.size(), engine::net::max_args);
    }
    // The same name on two scenes is two entries, each checked in its own scene.
    EXPECT_TRUE(procurar_mensagem(Fase::Selecao, vistas::selecao, "PlayGame"));
    EXPECT_TRUE(procurar_mensagem(Fase::Ordem, vistas::ordem, "PlayGame"));
    // Both the name and the view exist, but not together in this scene: the lookup has to match
    // all three.
    EXPECT_FALSE(procurar_mensagem(Fase::Ordem, vistas::selecao, "PlayGame"));
}

namespace {
// Eleven ids, 1 to 11, in the shape of a kicking order. The type is spelled out so that each value
// is stored as int32_t, and there is room for a twelfth value, which two of the helpers below add.
Args ordem() {
    Args a;
    a.reserve(12);
    for (int i = 1; i <= 11; ++i) a.emplace_back(std::in_place_type<int32_t>, i);
    return a;
}
// A valid line-up: the string of codes first, eleven letters long, then the eleven ids, twelve
// arguments in all.
Args escalacao() {
    Args a = ordem();
    a.insert(a.begin(), std::string("GZZZZMMMMAA"));
    return a;
}
// The same twelve values with the string at the end. The count is right, so only a check of the
// type at each position can refuse it.
Args codigos_no_fim() {
    Args a = ordem();
    a.push_back(std::string("GZZZZMMMMAA"));
    return a;
}
// The codes and ten ids: every type is in its place, so only the count of eleven instead of twelve
// gives it away.
Args um_a_menos() {
    Args a = escalacao();
    a.pop_back();
    return a;
}
// The kick's numbers at the strike: power, aim, spin, salt.
Args revelacao() { return {12.f, engine::Vec3{1, 2, 3}, int32_t(0), std::string(32, 'a')}; }
}  // namespace

TEST(MensagensOnline, CallsAreCheckedBeforeTheyRun) {
    using V = engine::Vec3;
    // The first value of a context says whether the host kicks, the second whether the host won
    // the toss. Left empty, neither is known yet.
    ContextoPartida nada;
    ContextoPartida host_chuta{true, std::nullopt};
    // False means that the guest kicks and the host keeps goal, so the same message changes its
    // rightful sender between this context and host_chuta.
    ContextoPartida guest_chuta{false, std::nullopt};
    // Only the toss is decided here, in the host's favour; who kicks is still open, as that is
    // what the winner is about to choose.
    ContextoPartida host_sorteio{std::nullopt, true};
    // Most rows differ from a valid call in one respect, such as sender, scene, view or arguments,
    // so a wrong verdict points to the rule that broke. The text in what is printed with it.
    struct Case {
        const char* what;
        Fase fase;
        const char* vista;
        const char* nome;
        Args args;
        // The sender as stamped by the relay, kept apart from the arguments: a call cannot change
        // its sender by what it carries.
        Role quem;
        ContextoPartida ctx;
        // The expected verdict: true for a call that may run, false for one that must be dropped.
        bool ok;
    } cases[] = {
        {"the host's go", Fase::Lobby, vistas::lobby, "InLevel", {}, Role::Host, nada, true},
        {"the guest's go", Fase::Lobby, vistas::lobby, "InLevel", {}, Role::Guest, nada, false},
        {"a lobby message in the club choice", Fase::Selecao, vistas::lobby, "InLevel", {}, Role::Host, nada, false},
        {"a message of no table", Fase::Lobby, vistas::lobby, "Surprise", {}, Role::Host, nada, false},
        {"no known sender", Fase::Lobby, vistas::lobby, "InLevel", {}, Role::None, nada, false},
        {"the away side by the guest", Fase::Escalacao, vistas::escalacao, "SetEscalaVis", escalacao(), Role::Guest,
         nada, true},
        {"the away side by the host", Fase::Escalacao, vistas::escalacao, "SetEscalaVis", escalacao(), Role::Host, nada,
         false},
        {"codes after the ids", Fase::Escalacao, vistas::escalacao, "SetEscalaMdt", codigos_no_fim(), Role::Host, nada,
         false},
        {"a player short", Fase::Escalacao, vistas::escalacao, "SetEscalaMdt", um_a_menos(), Role::Host, nada, false},
        {"the guest's order", Fase::Ordem, vistas::ordem, "SetOrdemVis", ordem(), Role::Guest, nada, true},
        {"the order as one shirt", Fase::Ordem, vistas::ordem, "SetOrdemVis", {int32_t(7)}, Role::Guest, nada, false},
        {"the guest's club without its id",
         Fase::Selecao,
         vistas::selecao,
         "SetOkVis",
         {int32_t(1), int32_t(2)},
         Role::Guest,
         nada,
         false},
        {"the rain as a toggle", Fase::Selecao, vistas::selecao, "ChangeClimaAll", {}, Role::Host, nada, false},
        {"the rain as a value", Fase::Selecao, vistas::selecao, "ChangeClimaAll", {true}, Role::Host, nada, true},
        {"the guest's default given by the guest",
         Fase::Ordem,
         vistas::ordem,
         "SetPadraoVis",
         {},
         Role::Guest,
         nada,
         false},
        {"the commitment by the kicker",
         Fase::Gameplay,
         vistas::partida,
         "SetCompromisso_RPC",
         {std::string(64, 'a')},
         Role::Guest,
         guest_chuta,
         true},
        {"the commitment by the keeper's phone",
         Fase::Gameplay,
         vistas::partida,
         "SetCompromisso_RPC",
         {std::string(64, 'a')},
         Role::Host,
         guest_chuta,
         false},
        {"the kick by the kicker", Fase::Gameplay, vistas::partida, "SetVelocity_RPC", revelacao(), Role::Guest,
         guest_chuta, true},
        {"the kick by the keeper's phone", Fase::Gameplay, vistas::partida, "SetVelocity_RPC", revelacao(), Role::Host,
         guest_chuta, false},
        {"the kick without its salt",
         Fase::Gameplay,
         vistas::partida,
         "SetVelocity_RPC",
         {12.f, V{1, 2, 3}, int32_t(0)},
         Role::Guest,
         guest_chuta,
         false},
        {"the kick before the turn is known", Fase::Gameplay, vistas::partida, "SetVelocity_RPC", revelacao(),
         Role::Host, nada, true},
        {"the dive zone by the defender",
         Fase::Gameplay,
         vistas::partida,
         "SetCantoGK",
         {int32_t(3), true},
         Role::Guest,
         host_chuta,
         true},
        {"the dive zone by the kicker",
         Fase::Gameplay,
         vistas::partida,
         "SetCantoGK",
         {int32_t(3), true},
         Role::Host,
         host_chuta,
         false},
        {"the dive zone without its mode",
         Fase::Gameplay,
         vistas::partida,
         "SetCantoGK",
         {int32_t(3)},
         Role::Guest,
         host_chuta,
         false},
        {"the keeper's zone asked by the host",
         Fase::Gameplay,
         vistas::partida,
         "Defender_RPC",
         {},
         Role::Host,
         guest_chuta,
         true},
        {"the keeper's zone asked by the guest keeping goal",
         Fase::Gameplay,
         vistas::partida,
         "Defender_RPC",
         {},
         Role::Guest,
         host_chuta,
         false},
        {"the glove streamed as it moves",
         Fase::Gameplay,
         vistas::partida,
         "SetLuvaGK",
         {int32_t(3)},
         Role::Guest,
         host_chuta,
         false},
        {"the spin before the strike",
         Fase::Gameplay,
         vistas::partida,
         "SetEfeito_RPC",
         {int32_t(2)},
         Role::Guest,
         guest_chuta,
         false},
        {"the keeper's switch before his zone",
         Fase::Gameplay,
         vistas::partida,
         "SetAutomaticGK_RPC",
         {false},
         Role::Guest,
         host_chuta,
         false},
        // Its argument claims the host sent it; the relay's stamp says otherwise.
        {"the toss choice by the loser",
         Fase::Gameplay,
         vistas::partida,
         "SetEscolhaBatida",
         {true, true},
         Role::Guest,
         host_sorteio,
         false},
        {"the toss choice by the winner",
         Fase::Gameplay,
         vistas::partida,
         "SetEscolhaBatida",
         {true, true},
         Role::Host,
         host_sorteio,
         true},
        {"a keeper animation on the keeper",
         Fase::Gameplay,
         vistas::goleiro,
         "PlayAnim",
         {int32_t(9)},
         Role::Host,
         nada,
         true},
        {"a keeper animation on the ball",
         Fase::Gameplay,
         vistas::bola,
         "PlayAnim",
         {int32_t(9)},
         Role::Host,
         nada,
         false},
        {"a figure message from the guest",
         Fase::Gameplay,
         vistas::bola,
         "Destroy_Object",
         {},
         Role::Guest,
         nada,
         false},
    };
    for (auto& c : cases) {
        // The call's view and name come from the row, while the scene and the match context are
        // passed separately, as the receiver's own knowledge. That is how InLevel passes in the
        // lobby and fails in the club choice with the same sender.
        Call call{c.vista, c.nome, c.args, c.quem, false};
        std::string why = verificar_chamada(call, c.fase, c.ctx);
        // An empty reason means accepted. For the guest's go the reason is not empty, so false
        // meets the expected false. A mismatch prints the reason and the loop goes on to the other
        // rows.
        EXPECT_EQ(why.empty(), c.ok) << c.what << ": " << why;
    }
}

TEST(MensagensOnline, ScenesOfTheChainByPlace) {
    // The second argument is the lobby's place and the distance from it picks the scene: 40 - 40 =
    // 0 is the lobby, 41 gives 1, the club choice, and 44 gives 4, the match.
    EXPECT_EQ(fase_do_lugar(40, 40), Fase::Lobby);
    EXPECT_EQ(fase_do_lugar(41, 40), Fase::Selecao);
    EXPECT_EQ(fase_do_lugar(44, 40), Fase::Gameplay);
    // The chain ends at distance 4, so 45 belongs to no scene; 39 lies before the lobby and is
    // refused too.
    EXPECT_FALSE(fase_do_lugar(45, 40));
    EXPECT_FALSE(fase_do_lugar(39, 40));
    // A lobby place of -1 has to be refused before the subtraction counts: 3 - (-1) = 4 would
    // otherwise read as the match scene.
    EXPECT_FALSE(fase_do_lugar(3, -1));
}
