#pragma once
// The screen kit, in one include: the frame of a scene, the orientation pair, the
// palette, widgets, animated panels, the scene-change lock, list rows, number texts
// and the controller tags. docs/screens.md shows a screen built with it.
#include "engine/ui/orientation_pair.hpp"
#include "shell/tela/botao_da_tela.hpp"
#include "shell/tela/cartao_seletor.hpp"
#include "shell/tela/contraste.hpp"
#include "shell/tela/formato.hpp"
#include "shell/tela/fundo_selecao.hpp"
#include "shell/tela/lista_linhas.hpp"
#include "shell/tela/paineis.hpp"
#include "shell/tela/paleta.hpp"
#include "shell/tela/quadro_cena.hpp"
#include "shell/tela/tags.hpp"
#include "shell/tela/trava_cena.hpp"
#include "shell/tela/widgets.hpp"
#include "shell/ui/fade_canvas.hpp"
