/*
 * Builds rows from a column table and rewrites them later by child index. montar_colunas creates
 * the texts in table order, so child i of such a row is column i, which texto_filho and cor_filho
 * rely on. Lista_Linhas puts rows under the scroll view's content and keeps references to them,
 * through which linha finds a row and limpar destroys them all.
 */
#include "shell/tela/lista_linhas.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "shell/tela/widgets.hpp"

namespace shell {

using engine::ui::Place;

void montar_colunas(engine::GameObject& linha, const Formato_Linha& f) {
    // The band is a component of the row itself, not a child, so it does not shift the column
    // indexes.
    if (f.fundo.a > 0) linha.add<engine::UiImage>().color = f.fundo;
    int i = 0;
    for (const auto& c : f.colunas) {
        auto& t = engine::ui::text(linha, "T" + std::to_string(i++), Place::fractions(c.de, 0, c.ate, 1), "", f.fonte,
                                   c.cor, c.alinhamento);
        t.raycast_target = false;
    }
}

engine::GameObject& linha_colunas(engine::GameObject& pai, std::string nome, const Place& lugar,
                                  const Formato_Linha& f) {
    auto& o = engine::ui::node(pai, std::move(nome), lugar);
    montar_colunas(o, f);
    return o;
}

engine::GameObject& cabecalho_colunas(engine::GameObject& pai, const Place& lugar, const Formato_Linha& f,
                                      std::initializer_list<const char*> chaves, float fonte, engine::Color cor) {
    auto& h = engine::ui::node(pai, "Cabecalho", lugar);
    std::size_t i = 0;
    for (const char* k : chaves) {
        // Titles beyond the last column are dropped. An empty key still advances i, so later
        // titles stay over their own columns: "a", "", "b" make H0 and H2.
        if (i >= f.colunas.size()) break;
        const auto& c = f.colunas[i];
        if (*k) rotulo(h, "H" + std::to_string(i), Place::fractions(c.de, 0, c.ate, 1), k, fonte, cor);
        ++i;
    }
    return h;
}

engine::GameObject* Lista_Linhas::content() const {
    auto* r = rolagem();
    return r && r->content ? &r->content->object() : nullptr;
}

engine::GameObject* Lista_Linhas::adicionar() {
    auto* c = content();
    if (!c) return nullptr;
    auto& e = c->engine();
    // Built whole before its components wake, as a row from a template is.
    e.begin_build();
    // The number is the row's index in linhas_, so naming starts again at Linha0 after limpar.
    auto& o = c->create_child("Linha" + std::to_string(linhas_.size()));
    if (formato.montar) {
        formato.montar(o);
    } else {
        // Only column rows are sized here; altura is not applied to a row that montar builds.
        engine::rect_of(o).set_size_delta({1000, formato.altura});
        montar_colunas(o, formato);
    }
    e.end_build();
    linhas_.emplace_back(&o);
    return &o;
}

engine::GameObject* Lista_Linhas::adicionar(std::initializer_list<std::string> textos) {
    auto* l = adicionar();
    if (l) textos_linha(*l, textos);
    return l;
}

void Lista_Linhas::limpar() {
    for (auto& r : linhas_)
        if (auto* o = r.get()) o->engine().destroy(*o);
    // The references go at once although the objects last until the end of the frame, so linhas()
    // is 0 and new rows can be added straight away.
    linhas_.clear();
    if (auto* r = rolagem()) r->set_vertical_position(1);
}

engine::GameObject* Lista_Linhas::linha(int i) const {
    return i >= 0 && i < int(linhas_.size()) ? linhas_[size_t(i)].get() : nullptr;
}

Lista_Linhas& lista_linhas(engine::GameObject& pai, std::string nome, const Place& lugar, Formato_Linha formato,
                           engine::Color fundo) {
    auto& sv = engine::ui::scroll_view(pai, std::move(nome), lugar, Lista_Linhas::espaco, fundo);
    // The component must share the scroll view's object, because rolagem looks for it there.
    auto& l = sv.object().add<Lista_Linhas>();
    l.formato = std::move(formato);
    return l;
}

// Does nothing when child i or a text in it is missing, so a list longer than the row is harmless.
void texto_filho(engine::GameObject& linha, int i, const std::string& s) {
    if (auto* c = linha.child(i))
        if (auto* t = c->get_in_children<engine::Text>(true)) t->text = s;
}

void textos_linha(engine::GameObject& linha, std::initializer_list<std::string> textos) {
    int i = 0;
    for (const auto& s : textos) texto_filho(linha, i++, s);
}

void cor_filho(engine::GameObject& linha, int i, engine::Color cor) {
    if (auto* c = linha.child(i))
        if (auto* t = c->get_in_children<engine::Text>(true)) t->color = cor;
}

void colorir_linha(engine::GameObject& linha, engine::Color cor) {
    for (int i = 0; i < linha.child_count(); ++i) cor_filho(linha, i, cor);
}

}  // namespace shell
