/*
 * Writes a picture as a single-image GIF through giflib. writeGif() first turns the pixels into
 * integer keys and a colour histogram; if the colours fit the table they are used unchanged,
 * otherwise quantize() chooses a palette with medianCut() and k-means. A second pass over the keys
 * gives each pixel its table index, and may spread part of the error to pixels not yet visited.
 * Only then is a file opened, and a failure at any stage returns false with a message for callers
 * that want one.
 */
#include "GifWriter.h"

#include <QFile>

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Negative, so it cannot collide with a colour key, which lies between 0 and 0xFFFFFF.
constexpr int kTransparentKey = -1;

// Colour distances weigh green most and blue least, roughly as the eye does,
// so the palette spends its entries where differences show.
constexpr std::array<double, 3> kWeight = {3.0, 4.0, 2.0};

// Red, green and blue in the order of kWeight, as doubles so that means and passed-on errors keep
// their fractions.
struct Colour {
    double c[3] = {0, 0, 0};
};

Colour toColour(std::uint32_t rgb)
{
    return {{double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)}};
}

std::uint32_t toRgb(const Colour& colour)
{
    std::uint32_t rgb = 0;
    for (double channel : colour.c)
        rgb = (rgb << 8) | std::uint32_t(std::clamp(std::lround(channel), 0L, 255L));
    return rgb;
}

// The distance stays squared: callers compare it with other distances or with kDiffuseBelow, which
// is in the same unit.
double distance(const Colour& a, const Colour& b)
{
    double d = 0;
    for (int i = 0; i < 3; ++i)
        d += kWeight[i] * (a.c[i] - b.c[i]) * (a.c[i] - b.c[i]);
    return d;
}

// One distinct colour and the number of pixels that have it.
struct Bin {
    std::uint32_t rgb;
    int count;
};

// Weighted sums of a run of bins, enough to give its mean and squared error.
struct Moments {
    double weight = 0;
    std::array<double, 3> sum{};
    std::array<double, 3> sumSquares{};

    void add(const Bin& bin)
    {
        const Colour colour = toColour(bin.rgb);
        weight += bin.count;
        for (int i = 0; i < 3; ++i) {
            sum[i] += bin.count * colour.c[i];
            sumSquares[i] += bin.count * colour.c[i] * colour.c[i];
        }
    }
    // The squared error about the mean without a second pass over the bins. Single pixels at 10
    // and 20 give 500 - 30 * 30 / 2 = 50, which is 25 for each.
    double channelError(int i) const { return weight > 0 ? sumSquares[i] - sum[i] * sum[i] / weight : 0; }
    double error() const
    {
        double e = 0;
        for (int i = 0; i < 3; ++i)
            e += kWeight[i] * channelError(i);
        return e;
    }
    Colour mean() const
    {
        Colour m;
        for (int i = 0; i < 3; ++i)
            m.c[i] = weight > 0 ? sum[i] / weight : 0;
        return m;
    }
};

// A half-open range of medianCut()'s bins. The boxes never overlap, so sorting inside one leaves
// the others' ranges and moments valid.
struct Box {
    std::size_t begin;
    std::size_t end;
    Moments moments;
};

Moments momentsOf(const std::vector<Bin>& bins, std::size_t begin, std::size_t end)
{
    Moments m;
    for (std::size_t i = begin; i < end; ++i)
        m.add(bins[i]);
    return m;
}

// Median cut, variance flavoured: the box with the largest squared error is
// split along its widest channel where the two halves' errors sum least.
std::vector<Colour> medianCut(std::vector<Bin> bins, int wanted)
{
    std::vector<Box> boxes;
    if (bins.empty() || wanted <= 0)
        return {};
    boxes.push_back({0, bins.size(), momentsOf(bins, 0, bins.size())});
    while (int(boxes.size()) < wanted) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.moments.error() < b.moments.error(); });
        // If even the worst box has one colour or no error, splitting gains nothing, so the result
        // may hold fewer colours than wanted.
        if (worst->end - worst->begin < 2 || worst->moments.error() <= 0)
            break;
        // The channel is chosen by weighted squared error, not by the span between its extremes,
        // so a few outliers count for little.
        int axis = 0;
        for (int i = 1; i < 3; ++i)
            if (kWeight[i] * worst->moments.channelError(i) > kWeight[axis] * worst->moments.channelError(axis))
                axis = i;
        // Axis 0, 1 or 2 gives a shift of 16, 8 or 0, which brings red, green or blue to the low
        // byte.
        const int shift = 16 - 8 * axis;
        std::sort(bins.begin() + long(worst->begin), bins.begin() + long(worst->end),
                  [shift](const Bin& a, const Bin& b) {
                      const std::uint32_t ka = (a.rgb >> shift) & 0xFF;
                      const std::uint32_t kb = (b.rgb >> shift) & 0xFF;
                      // The whole colour breaks ties. Bins hold distinct colours, so the order,
                      // and with it the palette, is the same on every run.
                      return ka != kb ? ka < kb : a.rgb < b.rgb;
                  });
        Moments left;
        double bestError = std::numeric_limits<double>::max();
        // Splits run from begin + 1 to end - 1, so both halves keep at least one bin.
        std::size_t bestSplit = worst->begin + 1;
        for (std::size_t split = worst->begin + 1; split < worst->end; ++split) {
            // The left half grows by one bin a step and the right is the whole minus the left, so
            // trying every split takes one pass over the box.
            left.add(bins[split - 1]);
            Moments right;
            right.weight = worst->moments.weight - left.weight;
            for (int i = 0; i < 3; ++i) {
                right.sum[i] = worst->moments.sum[i] - left.sum[i];
                right.sumSquares[i] = worst->moments.sumSquares[i] - left.sumSquares[i];
            }
            const double e = left.error() + right.error();
            if (e < bestError) {
                bestError = e;
                bestSplit = split;
            }
        }
        // A copy, because the next statement overwrites the box and push_back() may move the
        // vector, leaving `worst` dangling.
        const Box whole = *worst;
        *worst = {whole.begin, bestSplit, momentsOf(bins, whole.begin, bestSplit)};
        boxes.push_back({bestSplit, whole.end, momentsOf(bins, bestSplit, whole.end)});
    }
    std::vector<Colour> means;
    for (const Box& box : boxes)
        means.push_back(box.moments.mean());
    return means;
}

// The lowest index wins a tie. An empty palette would also give 0, so callers must have at least
// one entry before using the result as an index.
int nearest(const std::vector<Colour>& palette, const Colour& colour)
{
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < int(palette.size()); ++i) {
        const double d = distance(palette[i], colour);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// The palette for more colours than fit: the most common colours are kept
// exactly (flat areas and the colours a design names), the rest is median cut
// and then refined by a few rounds of k-means in which the kept ones stay put.
std::vector<std::uint32_t> quantize(const std::vector<Bin>& histogram, int budget)
{
    double total = 0;
    for (const Bin& bin : histogram)
        total += bin.count;
    std::vector<Bin> byCount = histogram;
    std::sort(byCount.begin(), byCount.end(),
              [](const Bin& a, const Bin& b) { return a.count != b.count ? a.count > b.count : a.rgb < b.rgb; });
    // A kept colour covers at least 1/400 of the counted pixels and never fewer than 8: 40,000
    // pixels ask for 100, while 2,000 would ask for 5 and get 8.
    const int threshold = std::max(8, int(total / 400));
    std::vector<Colour> palette;
    std::size_t kept = 0;
    // The counts fall along the list, so the first one below the threshold ends the search. At
    // most half the budget is kept, 127 of 255, which leaves the other half for median cut.
    while (kept < byCount.size() && int(kept) < budget / 2 && byCount[kept].count >= threshold)
        palette.push_back(toColour(byCount[kept++].rgb));
    const std::vector<Bin> rest(byCount.begin() + long(kept), byCount.end());
    // The means go after the kept colours; the refinement below relies on the kept ones filling
    // indices 0 to kept - 1.
    for (const Colour& mean : medianCut(rest, budget - int(kept)))
        palette.push_back(mean);

    std::vector<Colour> restColours;
    for (const Bin& bin : rest)
        restColours.push_back(toColour(bin.rgb));
    for (int round = 0; round < 8; ++round) {
        std::vector<Moments> clusters(palette.size());
        // Kept entries compete for colours too, so the movable ones are not drawn towards colours
        // a kept entry already serves better.
        for (std::size_t i = 0; i < rest.size(); ++i)
            clusters[std::size_t(nearest(palette, restColours[i]))].add(rest[i]);
        for (std::size_t p = kept; p < palette.size(); ++p)
            if (clusters[p].weight > 0)
                palette[p] = clusters[p].mean();
    }

    std::vector<std::uint32_t> entries;
    for (const Colour& colour : palette)
        entries.push_back(toRgb(colour));
    return entries;
}

// Closes the GIF on the failure paths, where an earlier error is already being reported and the
// closing error can be dropped.
struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};

QString gifError(const char* step, int code)
{
    // giflib returns null for a code it does not know; the number is shown then.
    const char* text = GifErrorString(code);
    return QStringLiteral("%1: %2").arg(QLatin1String(step), text ? QString::fromLatin1(text) : QString::number(code));
}

} // namespace

bool writeGif(const QImage& source, const QString& path, bool transparent, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (source.isNull())
        return fail(QStringLiteral("the picture is empty"));
    // GIF stores width and height in 16 bits each.
    if (source.width() > 0xFFFF || source.height() > 0xFFFF)
        return fail(QStringLiteral("the picture is too large for a GIF"));
    // This format is not premultiplied, so the colour bits of a half-transparent pixel are its
    // real colour, and a scan line can be read as QRgb.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();

    // Each pixel as its 24-bit colour, or kTransparentKey. GIF knows no partial
    // alpha, so a transparent picture splits at half alpha.
    std::vector<int> keys(std::size_t(width) * std::size_t(height));
    std::unordered_map<std::uint32_t, int> counts;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            int& key = keys[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            // Transparent pixels are not counted, so colours hidden under them take no palette
            // entries. Alpha 127 is transparent; 128 is drawn fully opaque.
            if (transparent && qAlpha(pixel) < 128) {
                key = kTransparentKey;
                continue;
            }
            if (!transparent && qAlpha(pixel) != 255)
                return fail(QStringLiteral("the picture should be opaque, but pixel (%1, %2) has alpha %3")
                                .arg(x)
                                .arg(y)
                                .arg(qAlpha(pixel)));
            key = int(pixel & 0xFFFFFFu);
            ++counts[std::uint32_t(key)];
        }
    }

    std::vector<Bin> histogram;
    for (const auto& [rgb, count] : counts)
        histogram.push_back({rgb, count});
    // The hash map has no fixed order; sorting with the colour as tie-break makes the table depend
    // on the picture alone.
    std::sort(histogram.begin(), histogram.end(),
              [](const Bin& a, const Bin& b) { return a.count != b.count ? a.count > b.count : a.rgb < b.rgb; });
    // A GIF table holds at most 256 entries, and transparency needs one of them.
    const int budget = transparent ? 255 : 256;
    std::vector<std::uint32_t> entries;
    if (int(histogram.size()) <= budget)
        for (const Bin& bin : histogram)
            entries.push_back(bin.rgb);
    else
        entries = quantize(histogram, budget);

    std::vector<Colour> palette;
    std::unordered_map<std::uint32_t, int> exact;
    for (int i = 0; i < int(entries.size()); ++i) {
        palette.push_back(toColour(entries[std::size_t(i)]));
        // Means can round to the same colour; emplace() then keeps the first index.
        exact.emplace(entries[std::size_t(i)], i);
    }
    // The transparent entry comes right after the colours, at 255 at the highest, so it still fits
    // a GifByteType.
    const int transparentIndex = transparent ? int(entries.size()) : NO_TRANSPARENT_COLOR;
    const int used = int(entries.size()) + (transparent ? 1 : 0);
    // GIF tables have a power of two entries: five colours and the transparent one use 6, which
    // takes 3 bits and a table of 8.
    const int tableSize = 1 << GifBitSize(std::max(used, 2));

    // Pixels whose colour is in the palette keep it exactly. The others get
    // the nearest entry, and a light share of their error is passed on
    // (serpentine Floyd-Steinberg), but only where the error is small, as in a
    // gradient: at edges and lone pixels diffusion would only add noise.
    constexpr double kStrength = 0.6;
    // 9 * 400 = 3600 in the squared, weighted unit of distance(); an error of exactly 20 in every
    // channel is already too large to spread.
    constexpr double kDiffuseBelow = (kWeight[0] + kWeight[1] + kWeight[2]) * 20.0 * 20.0; // about 20 a channel
    std::vector<GifByteType> indices(keys.size());
    std::vector<Colour> carried(keys.size());
    // Remembers the nearest entry of the unaltered colour only; once carried error is added, the
    // search has to be made afresh.
    std::unordered_map<std::uint32_t, int> nearestCache;
    for (int y = 0; y < height; ++y) {
        const bool leftToRight = y % 2 == 0;
        for (int step = 0; step < width; ++step) {
            // Odd rows run backwards: with a width of 4, step 0 is x = 3.
            const int x = leftToRight ? step : width - 1 - step;
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            const int key = keys[at];
            // In a wholly transparent picture every pixel leaves here, so nearest() is never asked
            // to search the empty palette.
            if (key == kTransparentKey) {
                indices[at] = GifByteType(transparentIndex);
                continue;
            }
            const auto found = exact.find(std::uint32_t(key));
            // Error carried to an exact pixel is dropped, which keeps flat areas flat. When all
            // colours fit the table, every remaining pixel ends here and nothing is dithered.
            if (found != exact.end()) {
                indices[at] = GifByteType(found->second);
                continue;
            }
            const Colour original = toColour(std::uint32_t(key));
            auto cached = nearestCache.find(std::uint32_t(key));
            if (cached == nearestCache.end())
                cached = nearestCache.emplace(std::uint32_t(key), nearest(palette, original)).first;
            if (distance(original, palette[std::size_t(cached->second)]) >= kDiffuseBelow) {
                indices[at] = GifByteType(cached->second);
                continue;
            }
            Colour wanted = original;
            // Clamped so that piled-up error cannot ask for a colour outside the range and pass on
            // ever more.
            for (int i = 0; i < 3; ++i)
                wanted.c[i] = std::clamp(wanted.c[i] + carried[at].c[i], 0.0, 255.0);
            const int index = nearest(palette, wanted);
            indices[at] = GifByteType(index);
            const int ahead = leftToRight ? 1 : -1;
            // The shares add up to 1 before kStrength. A channel 10 above its entry hands 10 * 0.6
            // * 7 / 16 = 2.625 to the next pixel. Shares that would fall outside the picture or on
            // a transparent pixel are lost, not redistributed; `dy` is never negative, so the top
            // needs no check.
            const auto spread = [&](int dx, int dy, double share) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || nx >= width || ny >= height)
                    return;
                const std::size_t to = std::size_t(ny) * std::size_t(width) + std::size_t(nx);
                if (keys[to] == kTransparentKey)
                    return;
                for (int i = 0; i < 3; ++i)
                    carried[to].c[i] += kStrength * share * (wanted.c[i] - palette[std::size_t(index)].c[i]);
            };
            // All four targets are still to be visited; `ahead` mirrors the pattern on backward
            // rows to keep that so.
            spread(ahead, 0, 7.0 / 16);
            spread(-ahead, 1, 3.0 / 16);
            spread(0, 1, 5.0 / 16);
            spread(ahead, 1, 1.0 / 16);
        }
    }

    ColorMapObject* colourMap = GifMakeMapObject(tableSize, nullptr);
    if (!colourMap)
        return fail(QStringLiteral("out of memory for the colour table"));
    for (int i = 0; i < tableSize; ++i) {
        // Slots past the colours, the transparent one included, are filled with black.
        const std::uint32_t rgb = i < int(entries.size()) ? entries[std::size_t(i)] : 0;
        colourMap->Colors[i] = {GifByteType(rgb >> 16), GifByteType(rgb >> 8), GifByteType(rgb)};
    }
    // giflib makes its own copy for the screen descriptor, so this map stays ours to free on every
    // return.
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> mapOwner(colourMap, GifFreeMapObject);

    // Written beside the target and renamed over it, so a failed run never
    // leaves a half-written picture in assets/.
    const QString partial = path + QStringLiteral(".part");
    const QByteArray partialName = QFile::encodeName(partial);
    int code = 0;
    // Opened here rather than by giflib, which would make the file private to
    // its owner; this way it gets the usual permissions.
    const int descriptor = ::open(partialName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (descriptor < 0)
        return fail(QStringLiteral("cannot create %1: %2").arg(partial, QString::fromLocal8Bit(std::strerror(errno))));
    // On success the descriptor belongs to giflib and is closed with the GIF; on failure it must
    // be closed here.
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileHandle(descriptor, &code));
    if (!gif) {
        ::close(descriptor);
        QFile::remove(partial);
        return fail(gifError("cannot start the GIF", code));
    }
    // The graphics control extension needs GIF89a, and the version must be set before the screen
    // descriptor, which writes the header.
    EGifSetGifVersion(gif.get(), true);
    const auto abandon = [&](const char* step) {
        // Read before reset(), which frees the structure holding it.
        const int failure = gif->Error;
        gif.reset();
        QFile::remove(partial);
        return fail(gifError(step, failure));
    };
    if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, colourMap) != GIF_OK)
        return abandon("screen descriptor");
    // The control block applies to the image that follows, so it has to precede the image
    // descriptor.
    if (transparent) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = transparentIndex;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK)
            return abandon("graphics control extension");
    }
    if (EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_OK)
        return abandon("image descriptor");
    for (int y = 0; y < height; ++y)
        if (EGifPutLine(gif.get(), indices.data() + std::size_t(y) * std::size_t(width), width) != GIF_OK)
            return abandon("image data");
    // Released so that GifCloser does not close it again. Closing writes the last bytes and can
    // fail like any other write, so its result is checked before the rename.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &code) != GIF_OK) {
        QFile::remove(partial);
        return fail(gifError("closing the file", code));
    }
    // Both names are in the same directory, so the rename stays on one file system and replaces an
    // existing picture in one step.
    if (std::rename(partialName.constData(), QFile::encodeName(path).constData()) != 0) {
        // The reason is taken first, because remove() may change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(partial);
        return fail(QStringLiteral("cannot move the picture into place at %1: %2").arg(path, reason));
    }
    return true;
}
