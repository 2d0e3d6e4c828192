package com.ruvokarya.library;

public final class KidozInterstitialAdsWrapper extends NoAds {}
