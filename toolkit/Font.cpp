/*
 * Builds a QFont from a design's font by replacing known family names and converting points to
 * pixels.
 */
#include "Font.h"

#include <QtMath>

#include <array>

namespace toolkit {

namespace {

struct Substitute {
    const char* designFamily;
    const char* family;
    QFont::Weight regularWeight;
};

// Lato Black is as heavy as Arial Black; Liberation Sans has Arial's metrics.
constexpr std::array kSubstitutes{
    Substitute{"Arial Black", "Lato", QFont::Black},
    Substitute{"Arial", "Liberation Sans", QFont::Normal},
    Substitute{"MS Sans Serif", "Liberation Sans", QFont::Normal},
};

constexpr double kDesignDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

} // namespace

QFont designFont(const FontDesign& design)
{
    QFont font;
    QFont::Weight weight = QFont::Normal;
    font.setFamily(design.family);
    // A family not in the table keeps its own name and normal weight.
    for (const Substitute& s : kSubstitutes) {
        if (design.family == QLatin1String(s.designFamily)) {
            font.setFamily(QString::fromLatin1(s.family));
            weight = s.regularWeight;
        }
    }
    // A pixel size does not depend on the screen's dpi: 8.25 points become 8.25 * 96 / 72 = 11
    // pixels.
    font.setPixelSize(qRound(design.points * kDesignDpi / kPointsPerInch));
    // Bold in the design takes precedence over the substitute's regular weight.
    font.setWeight(design.bold ? QFont::Bold : weight);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace toolkit
