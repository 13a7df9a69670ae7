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
  static constinit inline text ModName3RU{"Огородные пугала"};
  static constinit inline text ModName3ESP{"Espantapájaros de cosecha"};
  static constinit inline text ModName3POR{"Espantalhos da colheita"};
  static constinit inline text ModName3ARA{"فزّاعات الحصاد"};

  static constinit inline text AboutModeEN1{
      "Clockwork Lanterns adds three brass lanterns with warm, cold or green glass that wind themselves up at dusk and "
      "glow until sunrise. Stand them on the floor or hang them from a ceiling or a beam, and your village stays bright all "
      "night."};
  static constinit inline text AboutModeRU1{
      "Мод «Заводные фонари» добавляет три латунных фонаря с тёплым, холодным или зелёным стеклом, которые сами "
      "заводятся в сумерках и горят до рассвета. Ставьте их на пол или вешайте под потолок или балку, и деревня будет освещена "
      "всю ночь."};
  static constinit inline text AboutModeSpanish1{
      "El mod Faroles de cuerda añade tres faroles de latón con cristal cálido, frío o verde que se dan cuerda solos al "
      "anochecer y brillan hasta el amanecer. Ponlos en el suelo o cuélgalos del techo o de una viga: tu aldea estará "
      "iluminada toda la noche."};
  static constinit inline text AboutModePortuguese1{
      "O mod Lanternas de corda adiciona três lanternas de latão com vidro quente, frio ou verde que se dão corda "
      "sozinhas ao anoitecer e brilham até o amanhecer. Coloque-as no chão ou pendure-as no teto ou numa viga: sua vila fica "
      "iluminada a noite toda."};
  static constinit inline text AboutModeArabic1{
      "يضيف مود الفوانيس الآلية ثلاثة فوانيس من النحاس الأصفر بزجاج دافئ أو بارد أو أخضر، تشدّ زنبركها بنفسها عند "
      "الغروب وتضيء حتى شروق الشمس. ضعها على الأرض أو علّقها تحت سقف أو عارضة، فتبقى قريتك مضاءة طوال الليل."};
  static constinit inline text AboutModeEN1_2{
      "Use the tuning wrench on a lantern to switch its glass between warm, cold and green. Place a lantern next to a "
      "note block and it rings a soft chime every morning. Craft two lanterns from gold nuggets, copper ingots and "
      "glowstone dust."};
  static constinit inline text AboutModeRU1_2{
      "Настроечным ключом меняйте стекло фонаря: тёплое, холодное или зелёное. Поставьте фонарь рядом с нотным "
      "блоком, и каждое утро он будет тихо звенеть. Два фонаря делаются из золотых самородков, медных слитков и "
      "светопыли."};
  static constinit inline text AboutModeSpanish1_2{
      "Con la llave de ajuste, cambia el cristal de un farol entre cálido, frío y verde. Pon un farol junto a un bloque "
      "musical y cada mañana tocará un suave carillón. Haz dos faroles con pepitas de oro, lingotes de cobre y polvo "
      "de piedra luminosa."};
  static constinit inline text AboutModePortuguese1_2{
      "A chave de ajuste troca o vidro de uma lanterna entre quente, frio e verde. Ao lado de um bloco musical, a "
      "lanterna toca um sininho suave toda manhã. Faça duas lanternas com pepitas de ouro, barras de cobre e pó de "
      "pedra luminosa."};
  static constinit inline text AboutModeArabic1_2{
      "استخدم مفتاح الضبط على الفانوس لتبدّل زجاجه بين الدافئ والبارد والأخضر. ضع فانوسًا بجانب كتلة النغمات وسيصدر "
      "رنينًا خفيفًا كل صباح. اصنع فانوسين من شذرات الذهب وسبائك النحاس وغبار حجر التوهج."};
  static constinit inline text AboutModeEN2{
      "Cozy Cabin Furniture adds three pieces of furniture to Minecraft: a carpenter’s bench, a cabin bookshelf and a "
      "cast-iron stove that lights up the room. Each uses the game’s own oak and iron textures, so it fits right in "
      "with your cabins."};
  static constinit inline text AboutModeRU2{
      "Мод «Уютная мебель для хижины» добавляет в Minecraft три предмета мебели: столярный верстак, книжную полку и "
      "чугунную печь, которая освещает комнату. Все предметы используют текстуры дуба и железа из игры, поэтому "
      "впишутся в ваши хижины."};
  static constinit inline text AboutModeSpanish2{
      "El mod Muebles para tu cabaña trae a Minecraft tres piezas: un banco de carpintero, una estantería y una estufa "
      "de hierro fundido que ilumina la habitación. Todas usan las texturas de roble y hierro del juego, así que "
      "encajan con tus cabañas."};
  static constinit inline text AboutModePortuguese2{
      "O mod Móveis para sua cabana traz para o Minecraft três peças: uma bancada de carpinteiro, uma estante e um "
      "fogão de ferro fundido que ilumina o cômodo. Todas usam as texturas de carvalho e ferro do jogo, então combinam "
      "com suas cabanas."};
  static constinit inline text AboutModeArabic2{
      "يضيف مود أثاث الكوخ الدافئ إلى Minecraft ثلاث قطع لكوخك: طاولة نجارة ورف كتب وموقدًا من الحديد الزهر يضيء "
      "الغرفة. وكلها تستخدم خامات البلوط والحديد من اللعبة نفسها، لذلك تتناسق مع أكواخك."};
  static constinit inline text AboutModeEN2_2{
      "Craft the carpenter’s bench at a crafting table from logs, white wool and an iron ingot. The bench is its own "
      "crafting station: craft the bookshelf there from logs, books and an iron nugget, and the stove from iron "
      "ingots, coal and logs."};
  static constinit inline text AboutModeRU2_2{
      "Столярный верстак создаётся на обычном верстаке из брёвен, белой шерсти и железного слитка. А уже на нём "
      "делаются остальные: книжная полка — из брёвен, книг и железного самородка, а печь — из железных слитков, угля и "
      "брёвен."};
  static constinit inline text AboutModeSpanish2_2{
      "Fabrica el banco de carpintero en una mesa de trabajo con troncos, lana blanca y un lingote de hierro. En él se "
      "fabrican la estantería, con troncos, libros y una pepita de hierro, y la estufa, con lingotes de hierro, carbón "
      "y troncos."};
  static constinit inline text AboutModePortuguese2_2{
      "Fabrique a bancada de carpinteiro em uma bancada de trabalho com troncos, lã branca e uma barra de ferro. Nela "
      "se fazem as outras peças: a estante com troncos, livros e uma pepita de ferro, e o fogão com barras de ferro, "
      "carvão e troncos."};
  static constinit inline text AboutModeArabic2_2{
      "اصنع طاولة النجارة على طاولة الصناعة من جذوع الأشجار والصوف الأبيض وسبيكة حديد. وعلى طاولة النجارة نفسها تُصنع "
      "القطعتان الأخريان: رف الكتب من الجذوع والكتب وشذرة حديد، والموقد من سبائك الحديد والفحم والجذوع."};
  static constinit inline text AboutModeEN3{
      "Harvest Scarecrows adds a straw scarecrow with outstretched arms and a wide hat to stand in your fields. It is "
      "made of straw, so keep it away from fire, and a shovel takes it down fastest when you want to move it."};
  static constinit inline text AboutModeRU3{
      "Мод «Огородные пугала» добавляет соломенное пугало с раскинутыми руками и широкополой шляпой, которое будет "
      "стоять на ваших полях. Оно из соломы, так что берегите его от огня, а переставлять его быстрее всего с помощью "
      "лопаты."};
  static constinit inline text AboutModeSpanish3{
      "El mod Espantapájaros para tus cultivos añade un espantapájaros de paja con los brazos abiertos y un sombrero "
      "de ala ancha que vigilará tus campos. Es de paja, así que mantenlo lejos del fuego, y con una pala lo quitarás "
      "más rápido cuando quieras moverlo."};
  static constinit inline text AboutModePortuguese3{
      "O mod Espantalhos da colheita adiciona um espantalho de palha de braços abertos e chapéu de aba larga para suas "
      "plantações. Ele é de palha, então mantenha-o longe do fogo, e uma pá o remove mais rápido quando você quiser "
      "mudá-lo de lugar."};
  static constinit inline text AboutModeArabic3{
      "يضيف مود فزّاعات الحصاد فزّاعة من القش بذراعين ممدودتين وقبعة عريضة تقف في حقولك. وهي مصنوعة من القش، فأبعدها "
      "عن النار، وإذا أردت نقلها فأسرع طريقة أن تزيلها بالمجرفة ثم تضعها حيث تشاء."};
  static constinit inline text AboutModeEN3_2{
      "Wheat, carrots and beetroot within 9 blocks of a scarecrow grow a little faster. Build one from hay bales, "
      "sticks and a carved pumpkin, and weave a straw hat from four wheat: it is worn like a helmet and gives a point "
      "of armor."};
  static constinit inline text AboutModeRU3_2{
      "Пшеница, морковь и свёкла в радиусе 9 блоков от пугала растут немного быстрее. Пугало собирается из снопов "
      "сена, палок и вырезанной тыквы, а шляпа плетётся из четырёх пучков пшеницы: её носят как шлем, и она даёт одно "
      "очко брони."};
  static constinit inline text AboutModeSpanish3_2{
      "El trigo, la zanahoria y la remolacha a menos de 9 bloques del espantapájaros crecen algo más rápido. Hazlo con "
      "fardos de heno, palos y una calabaza tallada, y teje un sombrero con cuatro espigas de trigo: se lleva como "
      "casco y da un punto de armadura."};
  static constinit inline text AboutModePortuguese3_2{
      "Trigo, cenouras e beterrabas a até 9 blocos de um espantalho crescem um pouco mais rápido. Monte-o com fardos "
      "de feno, gravetos e uma abóbora esculpida, e trance um chapéu com quatro unidades de trigo: é usado como "
      "capacete e dá um ponto de armadura."};
  static constinit inline text AboutModeArabic3_2{
      "ينمو القمح والجزر والشمندر في حدود 9 كتل من الفزّاعة أسرع قليلًا. اصنعها من رزم التبن والعصي ويقطينة منحوتة، "
      "وانسج قبعة القش من أربع سنابل قمح: تُلبس مثل الخوذة وتمنح نقطة درع واحدة."};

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
