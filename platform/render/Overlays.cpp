#include "platform/render/Overlays.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/DeviceLanguage.h"

namespace render {

bool contains(const SDL_Rect& rect, float x, float y) {
  return x >= static_cast<float>(rect.x) && y >= static_cast<float>(rect.y) && x < static_cast<float>(rect.x + rect.w) &&
         y < static_cast<float>(rect.y + rect.h);
}

const ConsentFormTexts& consentFormTexts(const std::string& language) {
  static const ConsentFormTexts english{
      "Your privacy",
      "This free app shows advertisements. May our advertising partners use data about your device to show "
      "advertisements that suit you? You can also see advertisements that are not personalized.",
      "Personalized ads", "Non-personalized ads"};
  static const ConsentFormTexts russian{
      "Ваша конфиденциальность",
      "Это бесплатное приложение показывает рекламу. Разрешить нашим рекламным партнёрам использовать данные "
      "о вашем устройстве, чтобы показывать подходящую вам рекламу? Вы также можете выбрать "
      "неперсонализированную рекламу.",
      "Персонализированная реклама", "Неперсонализированная реклама"};
  static const ConsentFormTexts spanish{
      "Tu privacidad",
      "Esta app gratuita muestra anuncios. ¿Pueden nuestros socios publicitarios usar datos de tu "
      "dispositivo para mostrarte anuncios que te interesen? También puedes ver anuncios no personalizados.",
      "Anuncios personalizados", "Anuncios no personalizados"};
  static const ConsentFormTexts portuguese{
      "Sua privacidade",
      "Este app gratuito mostra anúncios. Nossos parceiros de publicidade podem usar dados do seu dispositivo "
      "para mostrar anúncios do seu interesse? Você também pode ver anúncios não personalizados.",
      "Anúncios personalizados", "Anúncios não personalizados"};
  static const ConsentFormTexts arabic{
      "خصوصيتك",
      "يعرض هذا التطبيق المجاني إعلانات. هل تسمح لشركائنا الإعلانيين باستخدام بيانات جهازك لعرض إعلانات "
      "تناسبك؟ يمكنك أيضًا مشاهدة إعلانات غير مخصصة.",
      "إعلانات مخصصة", "إعلانات غير مخصصة"};
  return engine::inLanguage(engine::languageFor(language), english, russian, spanish, portuguese, arabic);
}

const std::string& clipboardNote(const std::string& language) {
  static const std::string english = "Link copied to the clipboard";
  static const std::string russian = "Ссылка скопирована в буфер обмена";
  static const std::string spanish = "Enlace copiado al portapapeles";
  static const std::string portuguese = "Link copiado para a área de transferência";
  static const std::string arabic = "تم نسخ الرابط إلى الحافظة";
  return engine::inLanguage(engine::languageFor(language), english, russian, spanish, portuguese, arabic);
}

const std::string& clipboardRefusedNote(const std::string& language) {
  static const std::string english = "The link could not be copied";
  static const std::string russian = "Не удалось скопировать ссылку";
  static const std::string spanish = "No se pudo copiar el enlace";
  static const std::string portuguese = "Não foi possível copiar o link";
  static const std::string arabic = "تعذّر نسخ الرابط";
  return engine::inLanguage(engine::languageFor(language), english, russian, spanish, portuguese, arabic);
}

const char* advertisementTitle(bool rewarded) { return rewarded ? "Test rewarded video" : "Test interstitial"; }

std::string rewardCountdown(double secondsLeft) {
  const int left = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
  return left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned";
}

const std::string& advertisementCloseName(const std::string& language) {
  static const std::string english = "Close";
  static const std::string russian = "Закрыть";
  static const std::string spanish = "Cerrar";
  static const std::string portuguese = "Fechar";
  static const std::string arabic = "إغلاق";
  return engine::inLanguage(engine::languageFor(language), english, russian, spanish, portuguese, arabic);
}

}  // namespace render
