package com.ruvokarya.library;

public final class ChartboostWrapper extends NoAds {}
