#include "support/CatalogTexts.h"

#include "catalog/ModConfig.h"

namespace testing_support {
namespace {

const CatalogText kTitles[] = {
    {"ModName1EN", ModConfig::ModName1EN}, {"ModName1RU", ModConfig::ModName1RU}, {"ModName1ESP", ModConfig::ModName1ESP},
    {"ModName1POR", ModConfig::ModName1POR}, {"ModName1ARA", ModConfig::ModName1ARA}, {"ModName2EN", ModConfig::ModName2EN},
    {"ModName2RU", ModConfig::ModName2RU}, {"ModName2ESP", ModConfig::ModName2ESP}, {"ModName2POR", ModConfig::ModName2POR},
    {"ModName2ARA", ModConfig::ModName2ARA}, {"ModName3EN", ModConfig::ModName3EN}, {"ModName3RU", ModConfig::ModName3RU},
    {"ModName3ESP", ModConfig::ModName3ESP}, {"ModName3POR", ModConfig::ModName3POR}, {"ModName3ARA", ModConfig::ModName3ARA},
};

const CatalogText kDescriptions[] = {
    {"AboutModeEN1", ModConfig::AboutModeEN1},
    {"AboutModeRU1", ModConfig::AboutModeRU1},
    {"AboutModeSpanish1", ModConfig::AboutModeSpanish1},
    {"AboutModePortuguese1", ModConfig::AboutModePortuguese1},
    {"AboutModeArabic1", ModConfig::AboutModeArabic1},
    {"AboutModeEN1_2", ModConfig::AboutModeEN1_2},
    {"AboutModeRU1_2", ModConfig::AboutModeRU1_2},
    {"AboutModeSpanish1_2", ModConfig::AboutModeSpanish1_2},
    {"AboutModePortuguese1_2", ModConfig::AboutModePortuguese1_2},
    {"AboutModeArabic1_2", ModConfig::AboutModeArabic1_2},
    {"AboutModeEN2", ModConfig::AboutModeEN2},
    {"AboutModeRU2", ModConfig::AboutModeRU2},
    {"AboutModeSpanish2", ModConfig::AboutModeSpanish2},
    {"AboutModePortuguese2", ModConfig::AboutModePortuguese2},
    {"AboutModeArabic2", ModConfig::AboutModeArabic2},
    {"AboutModeEN2_2", ModConfig::AboutModeEN2_2},
    {"AboutModeRU2_2", ModConfig::AboutModeRU2_2},
    {"AboutModeSpanish2_2", ModConfig::AboutModeSpanish2_2},
    {"AboutModePortuguese2_2", ModConfig::AboutModePortuguese2_2},
    {"AboutModeArabic2_2", ModConfig::AboutModeArabic2_2},
    {"AboutModeEN3", ModConfig::AboutModeEN3},
    {"AboutModeRU3", ModConfig::AboutModeRU3},
    {"AboutModeSpanish3", ModConfig::AboutModeSpanish3},
    {"AboutModePortuguese3", ModConfig::AboutModePortuguese3},
    {"AboutModeArabic3", ModConfig::AboutModeArabic3},
    {"AboutModeEN3_2", ModConfig::AboutModeEN3_2},
    {"AboutModeRU3_2", ModConfig::AboutModeRU3_2},
    {"AboutModeSpanish3_2", ModConfig::AboutModeSpanish3_2},
    {"AboutModePortuguese3_2", ModConfig::AboutModePortuguese3_2},
    {"AboutModeArabic3_2", ModConfig::AboutModeArabic3_2},
};

}  // namespace

std::span<const CatalogText> catalogTitles() { return kTitles; }
std::span<const CatalogText> catalogDescriptions() { return kDescriptions; }

}  // namespace testing_support
