#pragma once
// Where the game's sounds live in the resource store. Chant folders are named by
// the loader ("Sounds/Torcidas/" + club id, "Sounds/Torcidas/Generico/" + set);
// the others are the clips the scenes wire to their sound sources.
namespace penalti::sound_paths {

inline constexpr const char* kApitoAutorizacao = "Sounds/SFX/Apito_Autorizacao";
inline constexpr const char* kApitoFinal = "Sounds/SFX/Apito_Final";
inline constexpr const char* kChute = "Sounds/SFX/Chute";
inline constexpr const char* kTrave = "Sounds/SFX/Trave";
inline constexpr const char* kRede = "Sounds/SFX/Rede";
inline constexpr const char* kGoleiro = "Sounds/SFX/Goleiro";
inline constexpr const char* kClique = "Sounds/SFX/Clique";
inline constexpr const char* kComemora = "Sounds/Reacoes/Comemora";
inline constexpr const char* kReclama = "Sounds/Reacoes/Reclama";
inline constexpr const char* kVaia = "Sounds/Reacoes/Vaia";
inline constexpr const char* kChuva = "Sounds/Clima/Chuva";
inline constexpr const char* kMusicaMenu = "Sounds/Musica/Menu";  // a folder of the menu tracks
inline constexpr const char* kCampeaoMandante = "Sounds/Musica/Campeao_Mandante";
inline constexpr const char* kCampeaoVisitante = "Sounds/Musica/Campeao_Visitante";
inline constexpr const char* kTorcidas = "Sounds/Torcidas/";
inline constexpr const char* kTorcidasGenerico = "Sounds/Torcidas/Generico/";

// Every single-clip path above, for listing.
inline constexpr const char* kEffects[] = {kApitoAutorizacao, kApitoFinal, kChute,   kTrave, kRede,  kGoleiro,
                                           kClique,           kComemora,   kReclama, kVaia,  kChuva, kCampeaoMandante,
                                           kCampeaoVisitante};

}  // namespace penalti::sound_paths
