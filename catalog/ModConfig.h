// The configuration record: everything that makes this catalogue differ from another app of its kind
// (theme colours, the three mods' titles and descriptions in five languages, package and skin file
// names, the advertising key and test switch, the privacy-policy address). Rebranding edits this
// record and the build settings; the fields are constant-initialised, so a first read from anywhere
// finds every value in place.
#pragma once

#include <string_view>

#include "catalog/BuildSettings.h"
#include "platform/engine/ScriptOf.h"

class ModConfig : public engine::ScriptOf<ModConfig> {
 public:
  using text = std::string_view;
  using flag = bool;

  static const engine::ScriptType& scriptType();

  static constinit inline text ButtonColor{"#EA0700"};
  static constinit inline text TextButtonColor{"#46B040"};
  static constinit inline text ColorProgressBar{"#BAB32F"};
  static constinit inline text ModName1{"1"};
  static constinit inline text ModName2{"1"};
  static constinit inline text ModName3{"1"};
  static constinit inline flag TESTADS{catalog::build_settings::testAds};

  static constinit inline text ModName1EN{"Clockwork Lanterns"};
  static constinit inline text ModName1RU{"Заводные фонари"};
  static constinit inline text ModName1ESP{"Faroles de cuerda"};
  static constinit inline text ModName1POR{"Lanternas de corda"};
  static constinit inline text ModName1ARA{"الفوانيس الآلية"};
  static constinit inline text ModName2EN{"Cozy Cabin Furniture"};
  static constinit inline text ModName2RU{"Уютная мебель для хижины"};
  static constinit inline text ModName2ESP{"Muebles para tu cabaña"};
  static constinit inline text ModName2POR{"Móveis para sua cabana"};
  static constinit inline text ModName2ARA{"أثاث الكوخ الدافئ"};
  static constinit inline text ModName3EN{"Harvest Scarecrows"};
  static constinit inline text ModName3RU{"Пугала для урожая"};
  static constinit inline text ModName3ESP{"Espantapájaros de cosecha"};
  static constinit inline text ModName3POR{"Espantalhos da colheita"};
  static constinit inline text ModName3ARA{"فزّاعات الحصاد"};

  static constinit inline text AboutModeEN1{
      "Clockwork Lanterns adds warm, cold and green brass lanterns: the glass colours the lantern, and all three give "
      "the game’s one lamplight. They wind themselves up at dusk and glow until sunrise, and all day under a roof or "
      "underground. Stand one on a floor, hang it from a ceiling or mount it on a wall."};
  static constinit inline text AboutModeRU1{
      "Мод «Заводные фонари» добавляет тёплый, холодный и зелёный латунные фонари: стекло красит фонарь, свет у всех "
      "обычный. Они заводятся в сумерках и горят до рассвета, а под крышей и под землёй — весь день. Их ставят на пол, "
      "вешают под потолок или на стену."};
  static constinit inline text AboutModeSpanish1{
      "El mod Faroles de cuerda añade faroles de latón cálido, frío y verde: el cristal tiñe el farol, y los tres dan "
      "la misma luz del juego. Se dan cuerda solos al anochecer y brillan hasta el amanecer, y todo el día bajo techo "
      "o bajo tierra. Ponlos en el suelo, cuélgalos del techo o fíjalos en una pared."};
  static constinit inline text AboutModePortuguese1{
      "O mod Lanternas de corda adiciona lanternas de latão âmbar, azul e verde: o vidro tinge a lanterna, e a luz é a "
      "do jogo. Elas se dão corda ao anoitecer e brilham até o amanhecer, e o dia todo sob um teto ou no subsolo. "
      "Coloque-as no chão, no teto ou numa parede."};
  static constinit inline text AboutModeArabic1{
      "يضيف مود الفوانيس الآلية فوانيس نحاسية بزجاج دافئ وبارد وأخضر: الزجاج يلوّن الفانوس، وتعطي الثلاثة ضوء اللعبة "
      "نفسه. تشدّ زنبركها بنفسها عند الغروب وتضيء حتى الشروق، وطوال النهار تحت سقف أو تحت الأرض. ضع الفانوس على الأرض "
      "أو علّقه من السقف أو ثبّته على جدار."};
  static constinit inline text AboutModeEN1_2{
      "A lantern drops when the block holding it goes. Use the lantern tuning wrench on a lantern to change its glass. "
      "Place a lantern in the open next to a note block and it rings a soft chime every morning. Craft two lanterns "
      "from gold nuggets, copper ingots and glowstone dust."};
  static constinit inline text AboutModeRU1_2{
      "Фонарь падает, если убрать блок, на котором он держится. Ключом для настройки фонарей меняйте стекло. Под "
      "открытым небом у нотного блока фонарь каждое утро звенит. Два фонаря делаются из золотых самородков, медных "
      "слитков и светокаменной пыли."};
  static constinit inline text AboutModeSpanish1_2{
      "Un farol cae si se rompe el bloque que lo sostiene. Con la llave para ajustar faroles, cambia el cristal de un "
      "farol. Pon un farol al aire libre junto a un bloque musical y cada mañana tocará un suave carillón. Haz dos "
      "faroles con pepitas de oro, lingotes de cobre y polvo de piedra luminosa."};
  static constinit inline text AboutModePortuguese1_2{
      "A lanterna cai se o bloco que a segura for quebrado. A chave de ajuste de lanternas troca o vidro de uma "
      "lanterna. Ao ar livre, ao lado de um bloco musical, a lanterna toca um sininho suave toda manhã. Faça duas "
      "lanternas com pepitas de ouro, barras de cobre e pó de pedra luminosa."};
  static constinit inline text AboutModeArabic1_2{
      "يسقط الفانوس إذا أُزيلت الكتلة التي تحمله. استخدم مفتاح الضبط على الفانوس لتبدّل زجاجه. ضعه في الهواء الطلق "
      "بجانب كتلة النغمات فيرنّ رنينًا خفيفًا كل صباح. اصنع فانوسين من شذرات الذهب وسبائك النحاس وغبار حجر التوهج. "
      "الأسماء في اللعبة بالإنجليزية، فاللعبة لا تأتي بالعربية."};
  static constinit inline text AboutModeEN2{
      "Cozy Cabin Furniture adds three blocks in the game’s textures: a Carpenter’s Bench, a crafting table with its "
      "own crafting screen; a Cabin Bookshelf, a bookshelf that does not feed an enchanting table; and a Cast-Iron "
      "Stove, a lit furnace that gives light but cannot cook."};
  static constinit inline text AboutModeRU2{
      "Мод «Уютная мебель для хижины» добавляет три блока с текстурами самой игры: Carpenter’s Bench похож на верстак "
      "и открывает свой экран крафта, Cabin Bookshelf похож на книжную полку, но не усиливает стол зачарований, а "
      "Cast-Iron Stove светит, но не готовит."};
  static constinit inline text AboutModeSpanish2{
      "El mod Muebles para tu cabaña trae tres bloques con texturas del juego: el Carpenter’s Bench, una mesa de "
      "trabajo con su propia pantalla; la Cabin Bookshelf, una librería que no potencia la mesa de encantamientos; y "
      "la Cast-Iron Stove, un horno encendido que da luz pero no cocina."};
  static constinit inline text AboutModePortuguese2{
      "O mod Móveis para sua cabana traz três blocos com texturas do jogo: a Carpenter’s Bench, uma bancada de "
      "trabalho com sua própria tela; a Cabin Bookshelf, uma estante que não fortalece a mesa de encantamento; e o "
      "Cast-Iron Stove, uma fornalha acesa que dá luz mas não cozinha."};
  static constinit inline text AboutModeArabic2{
      "يضيف مود أثاث الكوخ الدافئ ثلاث كتل بخامات اللعبة نفسها: Carpenter’s Bench تشبه طاولة الصناعة ولها شاشة صناعة "
      "خاصة، وCabin Bookshelf تشبه رف الكتب لكنها لا تقوّي طاولة السحر، وCast-Iron Stove يضيء لكنه لا يطهو."};
  static constinit inline text AboutModeEN2_2{
      "Craft the Carpenter’s Bench at a crafting table from logs, white wool and an iron ingot. The bench is its own "
      "crafting station: craft the bookshelf there from logs, books and an iron nugget, and the stove from iron "
      "ingots, coal and logs."};
  static constinit inline text AboutModeRU2_2{
      "Carpenter’s Bench делается на верстаке из брёвен, белой шерсти и железного слитка, а на нём — Cabin Bookshelf "
      "из брёвен, книг и железного самородка и Cast-Iron Stove из железных слитков, угля и брёвен. Названия "
      "английские: у мода нет ресурсов с переводами."};
  static constinit inline text AboutModeSpanish2_2{
      "Haz el Carpenter’s Bench en una mesa de trabajo con troncos, lana blanca y un lingote de hierro; en él se hacen "
      "la Cabin Bookshelf, con troncos, libros y una pepita de hierro, y la Cast-Iron Stove, con lingotes, carbón y "
      "troncos. Los nombres están en inglés: el mod no trae recursos que los traduzcan."};
  static constinit inline text AboutModePortuguese2_2{
      "Faça a Carpenter’s Bench numa bancada de trabalho com troncos, lã branca e uma barra de ferro; nela se fazem a "
      "Cabin Bookshelf, com troncos, livros e uma pepita de ferro, e o Cast-Iron Stove, com barras, carvão e troncos. "
      "Os nomes são em inglês, sem tradução no mod."};
  static constinit inline text AboutModeArabic2_2{
      "اصنع Carpenter’s Bench على طاولة الصناعة من الجذوع والصوف الأبيض وسبيكة حديد، وعليها تُصنع Cabin Bookshelf من "
      "الجذوع والكتب وشذرة حديد، وCast-Iron Stove من سبائك الحديد والفحم والجذوع. الأسماء في اللعبة بالإنجليزية: ليس "
      "مع المود حزمة موارد تحمل الترجمات."};
  static constinit inline text AboutModeEN3{
      "Harvest Scarecrows adds a straw scarecrow with outstretched arms and a wide hat, built from hay bales, sticks "
      "and a carved pumpkin, that faces you as you place it. It is made of straw, so keep it away from fire, and a "
      "shovel takes it down fastest when you want to move it."};
  static constinit inline text AboutModeRU3{
      "Мод «Пугала для урожая» добавляет соломенное пугало с раскинутыми руками и широкополой шляпой из снопов сена, "
      "палок и тыквы; оно встаёт лицом к вам. Пугало из соломы: берегите его от огня, а снимать его быстрее всего "
      "лопатой."};
  static constinit inline text AboutModeSpanish3{
      "El mod Espantapájaros de cosecha añade un espantapájaros de paja con los brazos abiertos y sombrero de ala "
      "ancha, hecho con fardos de heno, palos y una calabaza tallada, que te mira al colocarlo. Es de paja: aléjalo "
      "del fuego; con una pala lo quitarás antes."};
  static constinit inline text AboutModePortuguese3{
      "O mod Espantalhos da colheita adiciona um espantalho de palha de braços abertos e chapéu de aba larga, feito de "
      "fardos de feno, gravetos e uma abóbora esculpida, virado para você. É de palha: mantenha-o longe do fogo; uma "
      "pá o remove mais rápido."};
  static constinit inline text AboutModeArabic3{
      "يضيف مود فزّاعات الحصاد فزّاعة من القش بذراعين ممدودتين وقبعة عريضة، تُصنع من رزم التبن والعصي ويقطينة منحوتة، "
      "وتقف في حقولك ووجهها نحوك. وهي من القش، فأبعدها عن النار، وأسرع طريقة لنقلها أن تزيلها بالمجرفة."};
  static constinit inline text AboutModeEN3_2{
      "Wheat, carrots and beetroot within 9 blocks grow up to twice as fast: a crop that grows a stage by itself gets "
      "one more, once a minute at most, however many scarecrows stand near. Weave a straw hat from four wheat: it is "
      "worn like a helmet and gives a point of armor."};
  static constinit inline text AboutModeRU3_2{
      "Пшеница, морковь и свёкла в 9 блоках от пугала растут до двух раз быстрее: выросшее само растение получает ещё "
      "стадию, не чаще раза в минуту при любом числе пугал. Соломенная шляпа из четырёх пшеницы носится как шлем и "
      "даёт очко брони."};
  static constinit inline text AboutModeSpanish3_2{
      "El trigo, la zanahoria y la remolacha a 9 bloques crecen hasta el doble de rápido: un cultivo que crece solo "
      "gana otra fase, una por minuto como mucho, haya los espantapájaros que haya. Teje un sombrero de paja con "
      "cuatro trigos: se lleva como casco y da un punto de armadura."};
  static constinit inline text AboutModePortuguese3_2{
      "Trigo, cenouras e beterrabas a até 9 blocos crescem até duas vezes mais rápido: a planta que cresce sozinha "
      "ganha mais um estágio, um por minuto no máximo, com quantos espantalhos houver. O chapéu de palha, de quatro "
      "trigos, vale como capacete e dá um ponto de armadura."};
  static constinit inline text AboutModeArabic3_2{
      "ينمو القمح والجزر والشمندر في حدود 9 كتل حتى ضعف سرعته: المحصول الذي يكبر مرحلة وحده ينال مرحلة أخرى، مرة في "
      "الدقيقة على الأكثر مهما كثرت الفزّاعات. وتُنسج قبعة القش من أربع سنابل قمح، تُلبس كالخوذة وتمنح نقطة درع. "
      "الأسماء في اللعبة بالإنجليزية، فاللعبة لا تأتي بالعربية."};

  // Constant, so that the controller's class set-up can copy it at constant initialisation.
  static constexpr text ironsourse{catalog::build_settings::adsKey};
  static constinit inline text privacyPolicyURL{catalog::build_settings::privacyPolicyUrl};
  static constinit inline text FileName1{"clockwork_lanterns.mcaddon"};
  static constinit inline text FileName2{"cozy_cabin_furniture.mcpack"};
  static constinit inline text FileName3{"harvest_scarecrows.mcaddon"};
  static constinit inline text Skin1{"nudzusk1.png"};
  static constinit inline text Skin2{"nudzusk2.png"};
  static constinit inline text Skin3{"nudzusk3.png"};
  static constinit inline text Skin4{"nudzusk4.png"};
  static constinit inline text Skin5{"nudzusk5.png"};
  static constinit inline text Skin6{""};
};
