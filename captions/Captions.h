// The fixed captions of the main scene's panels in the five languages. Catalogue texts live in the
// configuration record; these are the words around them.
#pragma once

#include "catalog/Language.h"

namespace captions {

using catalog::LocalizedText;

// Beside the loading dots, which are its ellipsis.
inline constexpr LocalizedText loading{"Loading", "Загрузка", "Cargando", "Carregando", "جارٍ التحميل"};
// The five texts stand in a fixed order: English, Russian, Spanish, Portuguese, Arabic. Position
// alone tells them apart, so a caption needs all five even where, as here, Spanish and Portuguese
// repeat the English word.
inline constexpr LocalizedText mods{"Mods", "Моды", "Mods", "Mods", "المودات"};
inline constexpr LocalizedText skins{"Skins", "Скины", "Skins", "Skins", "المظاهر"};
// The verb: Russian "Установить" here against the noun "Установка" in installTitle. English and
// Arabic have one word for both, so a mix-up of the two captions shows only in the other three
// languages.
inline constexpr LocalizedText install{"Install", "Установить", "Instalar", "Instalar", "تثبيت"};
// The install panels' title: a noun where the language tells it from the button's verb.
inline constexpr LocalizedText installTitle{"Install", "Установка", "Instalación", "Instalação", "تثبيت"};
inline constexpr LocalizedText aboutMod{"About the mod", "О моде", "Sobre el mod", "Sobre o mod", "عن المود"};
inline constexpr LocalizedText preview{"Preview", "Просмотр", "Vista previa", "Prévia", "معاينة"};
// Spanish has the same "Volver" in backToApp; the other four languages tell the two captions
// apart.
inline constexpr LocalizedText back{"Back", "Назад", "Volver", "Voltar", "رجوع"};
inline constexpr LocalizedText saveToGallery{"Save to Gallery", "Сохранить в галерею", "Guardar en la galería",
                                             "Salvar na galeria", "حفظ في المعرض"};
// The same sentence as watchToInstall but for its ending, which names what the video gives: this
// skin saved, or the mod installed. A change of wording in one belongs in the other as well.
inline constexpr LocalizedText watchToSave{"Watch a short video to save this skin",
                                           "Посмотрите короткое видео, чтобы сохранить этот скин",
                                           "Mira un vídeo corto para guardar esta skin",
                                           "Assista a um vídeo curto para salvar esta skin",
                                           "شاهد فيديو قصيرًا لحفظ هذا المظهر"};
inline constexpr LocalizedText watchToInstall{"Watch a short video to install the mod",
                                              "Посмотрите короткое видео, чтобы установить мод",
                                              "Mira un vídeo corto para instalar el mod",
                                              "Assista a um vídeo curto para instalar o mod",
                                              "شاهد فيديو قصيرًا لتثبيت المود"};
// Spanish is the longest of the five, so it is the one to try when a label's room for this text
// changes.
inline constexpr LocalizedText noVideoYet{"No video is ready yet. Try again in a moment.",
                                          "Видео пока не готово. Попробуйте чуть позже.",
                                          "Aún no hay ningún vídeo listo. Vuelve a intentarlo en un momento.",
                                          "Ainda não há vídeo pronto. Tente de novo em instantes.",
                                          "لا يوجد فيديو جاهز بعد. حاول مرة أخرى بعد قليل."};
// Says only what to do; what the video is for stands in watchToSave and watchToInstall.
inline constexpr LocalizedText watchVideo{"Watch video", "Посмотреть видео", "Ver vídeo", "Assistir ao vídeo",
                                          "مشاهدة الفيديو"};
// The ellipsis is part of the text here, one "…" character, where loading leaves it to the dots
// beside it. InstallBarCaptions shows this caption while state::AdsDemo::LoadA is set.
inline constexpr LocalizedText preparing{"Preparing the mod…", "Подготовка мода…", "Preparando el mod…",
                                         "Preparando o mod…", "جارٍ تجهيز المود…"};
// A page that opens with state::AdsDemo::LoadA already clear shows this at once, without preparing
// before it, since InstallBarCaptions also writes its status as it becomes active.
inline constexpr LocalizedText readyToInstall{"The mod is ready to install", "Мод готов к установке",
                                              "El mod está listo para instalar", "O mod está pronto para instalar",
                                              "المود جاهز للتثبيت"};
// In Russian and Arabic these are the opening words of readyToInstall, so there the two captions
// differ only in what follows.
inline constexpr LocalizedText ready{"Your mod is ready", "Мод готов", "Tu mod está listo", "Seu mod está pronto",
                                     "المود جاهز"};
// The game's name stays in Latin letters in all five, so the Arabic text runs in both directions
// within one label.
inline constexpr LocalizedText openInGame{"Open in Minecraft", "Открыть в Minecraft", "Abrir en Minecraft",
                                          "Abrir no Minecraft", "فتح في Minecraft"};
inline constexpr LocalizedText screenshots{"Screenshots", "Скриншоты", "Capturas", "Capturas de tela",
                                           "لقطات الشاشة"};
// Speaks of "the other" screenshot, in Russian "второй", the second, so it fits a mod with exactly
// two. With three the wording no longer holds, while screenshotOf has a place for the count.
inline constexpr LocalizedText otherScreenshot{"Tap or swipe to see the other screenshot",
                                               "Коснитесь или проведите, чтобы увидеть второй скриншот",
                                               "Toca o desliza para ver la otra captura",
                                               "Toque ou deslize para ver a outra captura de tela",
                                               "انقر أو اسحب لرؤية لقطة الشاشة الأخرى"};
inline constexpr LocalizedText saveNow{"Save now", "Сохранить сразу", "Guardar ahora", "Salvar agora", "حفظ الآن"};
inline constexpr LocalizedText privacyPolicy{"Privacy policy", "Политика конфиденциальности",
                                             "Política de privacidad", "Política de privacidade", "سياسة الخصوصية"};
inline constexpr LocalizedText share{"Share", "Поделиться", "Compartir", "Compartilhar", "مشاركة"};
// Gives no numbers, so it stays true when the catalogue grows; the counts stand in promise.
inline constexpr LocalizedText appSubtitle{"Mods and skins for Minecraft", "Моды и скины для Minecraft",
                                           "Mods y skins para Minecraft", "Mods e skins para Minecraft",
                                           "مودات ومظاهر للعبة Minecraft"};
// The counts are written into the text and nothing computes them, so a mod or skin more means
// editing all five. The nouns follow their numbers: Russian has "3 мода" but would need "5 модов",
// so changing the digit alone can leave a wrong word form.
inline constexpr LocalizedText promise{"3 mods · 5 skins", "3 мода · 5 скинов", "3 mods · 5 skins", "3 mods · 5 skins",
                                       "3 مودات · 5 مظاهر"};
inline constexpr LocalizedText rateUs{"Rate us", "Оценить приложение", "Valóranos", "Avalie o app", "تقييم التطبيق"};
inline constexpr LocalizedText tapAStar{"Tap a star to rate", "Нажмите на звезду, чтобы оценить",
                                        "Toca una estrella para valorar", "Toque em uma estrela para avaliar",
                                        "اضغط على نجمة للتقييم"};
// Spanish opens its question and its exclamation with "¿" and "¡", which the label's font has to
// hold.
inline constexpr LocalizedText rateQuestion{"Enjoying the app? Rate it!", "Нравится приложение? Оцените его!",
                                            "¿Te gusta la app? ¡Valórala!", "Curtiu o app? Avalie!",
                                            "هل أعجبك التطبيق؟ قيّمه!"};
// The rating prompt's stars for a screen reader, which reads no glyph: the rating each one gives.
inline constexpr LocalizedText stars1{"1 star", "1 звезда", "1 estrella", "1 estrela", "نجمة واحدة"};
// Each rating has a whole text of its own because a number put into one pattern would not do:
// Arabic says two stars in a single dual word, "نجمتان", with no digit, and writes digits only
// from three on.
inline constexpr LocalizedText stars2{"2 stars", "2 звезды", "2 estrellas", "2 estrelas", "نجمتان"};
inline constexpr LocalizedText stars3{"3 stars", "3 звезды", "3 estrellas", "3 estrelas", "3 نجوم"};
inline constexpr LocalizedText stars4{"4 stars", "4 звезды", "4 estrellas", "4 estrelas", "4 نجوم"};
// Russian changes its form at five: "звёзд" here, "звезды" for two to four.
inline constexpr LocalizedText stars5{"5 stars", "5 звёзд", "5 estrellas", "5 estrelas", "5 نجوم"};
inline constexpr LocalizedText close{"Close", "Закрыть", "Cerrar", "Fechar", "إغلاق"};
inline constexpr LocalizedText rateInStore{"Rate in the store", "Оценить в магазине", "Valorar en la tienda", "Avaliar na loja",
                                           "التقييم في المتجر"};
// Portuguese says "not now" where the others decline with thanks: the translations agree in use,
// not word for word.
inline constexpr LocalizedText noThanks{"No, thanks", "Нет, спасибо", "No, gracias", "Agora não", "لا، شكرًا"};
// The name speaks of turning, the text of dragging the picture up or down. Scene files go by the
// name, so renaming the caption means changing its key in Captions.cpp and those files together.
inline constexpr LocalizedText dragToTurn{"Drag the picture up or down", "Потяните картинку вверх или вниз",
                                          "Arrastra la imagen hacia arriba o hacia abajo",
                                          "Arraste a imagem para cima ou para baixo", "اسحب الصورة لأعلى أو لأسفل"};
// A screenshot's description for a screen reader: {mod} is the mod's name as its page shows it,
// {n} the screenshot's number, {count} how many the mod has.
inline constexpr LocalizedText screenshotOf{"{mod}, screenshot {n} of {count}", "{mod}, скриншот {n} из {count}",
                                            "{mod}, captura {n} de {count}", "{mod}, captura de tela {n} de {count}",
                                            "{mod}، لقطة الشاشة {n} من {count}"};
inline constexpr LocalizedText guides{"Install step by step", "Установка по шагам", "Instalar paso a paso",
                                      "Instalar passo a passo", "التثبيت خطوة بخطوة"};
// A guide's button before its bar has completed; afterwards the page's install label (install/InstallLabel.h).
inline constexpr LocalizedText prepareInstall{"Get the mod ready", "Подготовить мод", "Preparar el mod",
                                              "Preparar o mod", "تجهيز المود"};
// A title, so English has "Installing" where the button installInGame has "Install"; Arabic tells
// them apart by the article, "التثبيت" against "تثبيت".
inline constexpr LocalizedText guideTitle{"Installing in Minecraft", "Установка в Minecraft", "Instalando en Minecraft",
                                          "Instalando no Minecraft", "التثبيت في Minecraft"};
// Step 1 quotes the button's label, so in each language the quoted words must stay equal to
// installInGame. Each language is one text with "\n" between its steps, built from adjacent
// literals that the compiler joins as they stand: a piece that breaks off between words has to end
// in its own space, and a comma lost between two languages would run them together into one text.
inline constexpr LocalizedText guideSteps{
    "1. Press “Install in Minecraft”: the app saves the mod in its files and opens it with the app for add-ons; "
    "Minecraft, where installed, imports it.\n2. Create a world, open its settings and turn the mod on under "
    "Add-Ons.\n3. Play and find the new blocks in your inventory.",
    "1. Нажмите «Установить в Minecraft»: приложение сохранит мод в своих файлах и откроет его в приложении для "
    "дополнений; Minecraft, если он установлен, импортирует мод.\n2. Создайте мир, откройте его настройки и включите "
    "мод в разделе «Дополнения».\n3. Играйте и найдите новые блоки в инвентаре.",
    "1. Pulsa «Instalar en Minecraft»: la app guarda el mod en sus archivos y lo abre con la app de complementos; "
    "Minecraft, si está instalado, importa el mod.\n2. Crea un mundo, abre sus ajustes y activa el mod en "
    "Complementos.\n3. Juega y busca los bloques nuevos en tu inventario.",
    "1. Toque em “Instalar no Minecraft”: o app salva o mod nos seus arquivos e o abre com o app de complementos; "
    "o Minecraft, se estiver instalado, importa o mod.\n2. Crie um mundo, abra as configurações e ative o mod em "
    "Complementos.\n3. Jogue e encontre os novos blocos no inventário.",
    "1. اضغط «تثبيت في Minecraft»: يحفظ التطبيق المود في ملفاته ويفتحه بتطبيق الإضافات؛ وتستورده Minecraft إن كانت "
    "مثبتة.\n2. أنشئ عالمًا، وافتح إعداداته، وفعّل المود من قسم الإضافات.\n3. العب "
    "وابحث عن الكتل الجديدة في مخزونك."};
// The guide scenes' button that hands the mod to the game.
inline constexpr LocalizedText installInGame{"Install in Minecraft", "Установить в Minecraft", "Instalar en Minecraft",
                                             "Instalar no Minecraft", "تثبيت في Minecraft"};
inline constexpr LocalizedText backToApp{"Back to the app", "Вернуться в приложение", "Volver",
                                         "Voltar ao app", "العودة إلى التطبيق"};
// The number is part of both the text and the name, so each skin has its own caption. A sixth
// would need a line here and one in the table in Captions.cpp, or named("skin6") gives null;
// promise would then have to say 6 as well.
inline constexpr LocalizedText skin1{"Skin 1", "Скин 1", "Skin 1", "Skin 1", "المظهر 1"};
inline constexpr LocalizedText skin2{"Skin 2", "Скин 2", "Skin 2", "Skin 2", "المظهر 2"};
inline constexpr LocalizedText skin3{"Skin 3", "Скин 3", "Skin 3", "Skin 3", "المظهر 3"};
inline constexpr LocalizedText skin4{"Skin 4", "Скин 4", "Skin 4", "Skin 4", "المظهر 4"};
inline constexpr LocalizedText skin5{"Skin 5", "Скин 5", "Skin 5", "Skin 5", "المظهر 5"};

// A caption by its name above, for scene files; null for a name that is not a caption.
const LocalizedText* named(std::string_view name);

}  // namespace captions
