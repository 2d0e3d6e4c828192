package com.ruvokarya.library;

public final class AdMobInterstitialAdsWrapper extends NoAds {}
