#pragma once

/// The pages of an item's detail window.
enum class ItemPage {
    None = 0,
    Suit = 2,
    Enhance = 4,
    Strengthen = 8,
    Exchange = 16,
    /// The suit page, with the other tabs shut.
    SuitOnly = 32,
};
