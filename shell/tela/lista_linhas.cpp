#include "shell/tela/lista_linhas.hpp"

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace shell {

Lista_Linhas::Lista_Linhas(engine::GameObject& content, std::string modelo)
    : content_(&content), modelo_(std::move(modelo)) {
    auto& r = engine::rect_of(content);
    offsetBase_min = r.offset_min;
    offsetBase_max = r.offset_max;
}

engine::GameObject* Lista_Linhas::cabecalho(const std::string& modelo) {
    auto* c = content_.get();
    if (!c) return nullptr;
    if (auto* velho = cabecalho_.get()) c->engine().destroy(*velho);
    auto* o = c->engine().instantiate(modelo, c);
    cabecalho_ = engine::Ref<engine::GameObject>(o);
    return o;
}

engine::GameObject* Lista_Linhas::adicionar() {
    auto* c = content_.get();
    if (!c) return nullptr;
    auto* o = c->engine().instantiate(modelo_, c);
    if (!o) return nullptr;
    if (int(linhas_.size()) >= linhas_sem_crescer) engine::rect_of(*c).offset_min.y -= altura_linha;
    linhas_.emplace_back(o);
    return o;
}

void Lista_Linhas::limpar() {
    auto* c = content_.get();
    for (auto& r : linhas_)
        if (auto* o = r.get()) o->engine().destroy(*o);
    linhas_.clear();
    if (auto* h = cabecalho_.get()) h->engine().destroy(*h);
    cabecalho_ = {};
    if (!c) return;
    auto& rt = engine::rect_of(*c);
    rt.offset_min = offsetBase_min;
    rt.offset_max = offsetBase_max;
}

engine::GameObject* Lista_Linhas::linha(int i) const {
    return i >= 0 && i < int(linhas_.size()) ? linhas_[size_t(i)].get() : nullptr;
}

void texto_filho(engine::GameObject& linha, int i, const std::string& s) {
    if (auto* c = linha.child(i))
        if (auto* t = c->get_in_children<engine::Text>(true)) t->text = s;
}

void textos_linha(engine::GameObject& linha, std::initializer_list<std::string> textos) {
    int i = 0;
    for (const auto& s : textos) texto_filho(linha, i++, s);
}

}  // namespace shell
