package com.ruvokarya.library;

/** What every ad wrapper answers on the desktop, where no ad is ever ready. */
abstract class NoAds {
  public static void showBanner() {}

  public static void hideBanner() {}

  public static boolean isInterstitialReady() {
    return false;
  }

  public static void showInterstitialAds(boolean flag) {}

  public static void showCrossInterstitial() {}
}
