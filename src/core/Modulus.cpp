#include "Modulus.h"

#include "Exceptions.h"

#include <algorithm>
#include <bit>

Modulus::Modulus(std::int32_t d, const Kernels& kernels)
    : divisor_(d < 0 ? std::uint64_t(-std::int64_t{d}) : std::uint64_t(d))
    , reducer_(divisor_ == 0 ? 1 : divisor_)
    , reduceAll_(std::has_single_bit(reducer_.Value) ? ReduceAllByMask : kernels.Reduce)
    , addRowWeighed_(kernels.AddRow)
{
    // d = 0 gets no weights: the remainder of a non-empty number raises anyway.
    std::uint64_t power = 1;
    for (int k = 0; k < LimbWeights::Padded; ++k) {
        const std::uint32_t w = divisor_ == 0 || k >= XLongInt::Capacity ? 0 : std::uint32_t(power % divisor_);
        weights_.Of[k] = w;
        power = std::uint64_t{w} * XLongInt::Base;
    }
    weights_.ZeroFrom = XLongInt::Capacity;
    while (weights_.ZeroFrom > 0 && weights_.Of[weights_.ZeroFrom - 1] == 0)
        --weights_.ZeroFrom;
    // Narrow weights are their own single piece; wider ones are cut into pieces
    // of PieceBits bits for the portable kernels' 16-bit products.
    const std::uint64_t widest = *std::max_element(weights_.Of, weights_.Of + LimbWeights::Padded);
    weights_.Narrow = widest <= LimbWeights::NarrowLimit;
    const int bits = weights_.Narrow ? 16 : LimbWeights::PieceBits;
    weights_.PieceCount = 1;
    while (weights_.PieceCount < LimbWeights::MaxPieces && widest >> (bits * weights_.PieceCount) != 0)
        ++weights_.PieceCount;
    for (int p = 0; p < LimbWeights::MaxPieces; ++p)
        for (int k = 0; k < LimbWeights::Padded; ++k) {
            const std::uint64_t piece = std::uint64_t{weights_.Of[k]} >> (bits * p) & ((1u << bits) - 1);
            weights_.Pieces[p][k] = std::int16_t(piece);
        }
}

std::int32_t Modulus::Of(const XLongInt& x) const
{
    if (x.Count == 0)
        return 0;
    if (divisor_ == 0)
        throw EDivByZero();
    return std::int32_t(RemainderOf(Weighed(x, weights_), reducer_));
}

void Modulus::AddRow(XLongInt* row, std::int32_t last, std::uint64_t* remainders) const
{
    // The weighed sums first, then the remainders: those no longer wait for one
    // another or for the limbs.
    addRowWeighed_(row, last, weights_, remainders);
    if (divisor_ == 0) {
        // An empty number weighs 0, its remainder; any other has none.
        for (std::int32_t n = last; n >= 0; --n)
            if (row[n].Count != 0)
                throw EDivByZero();
        return;
    }
    reduceAll_(remainders, last + 1, reducer_);
}
