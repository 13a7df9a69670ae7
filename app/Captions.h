// The fixed captions of the main scene's panels in the five languages. Catalogue texts live in the
// configuration record; these are the words around them.
#pragma once

#include "catalog/Language.h"

namespace captions {

using app::LocalizedText;

inline constexpr LocalizedText loading{"Loading…", "Загрузка…", "Cargando…", "Carregando…", "جارٍ التحميل…"};
inline constexpr LocalizedText mods{"Mods", "Моды", "Mods", "Mods", "المودات"};
inline constexpr LocalizedText skins{"Skins", "Скины", "Skins", "Skins", "مظاهر الشخصيات"};
inline constexpr LocalizedText install{"Install", "Установить", "Instalar", "Instalar", "تثبيت"};
inline constexpr LocalizedText preview{"Preview", "Просмотр", "Vista previa", "Prévia", "معاينة"};
inline constexpr LocalizedText back{"Back", "Назад", "Atrás", "Voltar", "رجوع"};
inline constexpr LocalizedText saveToGallery{"Save to gallery", "Сохранить в галерею", "Guardar en la galería",
                                             "Salvar na galeria", "حفظ في المعرض"};
inline constexpr LocalizedText watchToSave{"Watch a short video to save this skin",
                                           "Посмотрите короткое видео, чтобы сохранить этот скин",
                                           "Mira un vídeo corto para guardar este skin",
                                           "Assista a um vídeo curto para salvar esta skin",
                                           "شاهد فيديو قصيرًا لحفظ مظهر الشخصية هذا"};
inline constexpr LocalizedText watchToInstall{"Watch a short video to install the mod",
                                              "Посмотрите короткое видео, чтобы установить мод",
                                              "Mira un vídeo corto para instalar el mod",
                                              "Assista a um vídeo curto para instalar o mod",
                                              "شاهد فيديو قصيرًا لتثبيت المود"};
inline constexpr LocalizedText watchVideo{"Watch video", "Смотреть видео", "Ver vídeo", "Assistir ao vídeo",
                                          "مشاهدة الفيديو"};
inline constexpr LocalizedText preparing{"Preparing the mod…", "Подготовка мода…", "Preparando el mod…",
                                         "Preparando o mod…", "جارٍ تجهيز المود…"};
inline constexpr LocalizedText ready{"Your mod is ready", "Мод готов", "Tu mod está listo", "Seu mod está pronto",
                                     "المود جاهز"};
inline constexpr LocalizedText openInGame{"Open in Minecraft", "Открыть в Minecraft", "Abrir en Minecraft",
                                          "Abrir no Minecraft", "فتح في Minecraft"};
inline constexpr LocalizedText saveNow{"Save now", "Сохранить сразу", "Guardar ahora", "Salvar agora", "حفظ الآن"};
inline constexpr LocalizedText privacyPolicy{"Privacy policy", "Политика конфиденциальности",
                                             "Política de privacidad", "Política de privacidade", "سياسة الخصوصية"};
inline constexpr LocalizedText share{"Share", "Поделиться", "Compartir", "Compartilhar", "مشاركة"};
inline constexpr LocalizedText skin1{"Skin 1", "Скин 1", "Skin 1", "Skin 1", "مظهر الشخصية 1"};
inline constexpr LocalizedText skin2{"Skin 2", "Скин 2", "Skin 2", "Skin 2", "مظهر الشخصية 2"};
inline constexpr LocalizedText skin3{"Skin 3", "Скин 3", "Skin 3", "Skin 3", "مظهر الشخصية 3"};
inline constexpr LocalizedText skin4{"Skin 4", "Скин 4", "Skin 4", "Skin 4", "مظهر الشخصية 4"};
inline constexpr LocalizedText skin5{"Skin 5", "Скин 5", "Skin 5", "Skin 5", "مظهر الشخصية 5"};

}  // namespace captions
