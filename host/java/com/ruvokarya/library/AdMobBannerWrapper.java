package com.ruvokarya.library;

public final class AdMobBannerWrapper extends NoAds {}
