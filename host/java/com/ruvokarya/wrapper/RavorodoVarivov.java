package com.ruvokarya.wrapper;

import java.io.IOException;

/** The device queries and system actions that the app uses, as the launcher's options set them. */
public final class RavorodoVarivov {
  private static final int NORMAL_DEVICE = 0;
  private static final int LOW_END_DEVICE = 1;

  private RavorodoVarivov() {}

  public static String getPackageName() {
    return "com.ruvokarya.kobumi";
  }

  public static int getDeviceCapabilityCode() {
    return Boolean.getBoolean("kobumi.lowEnd") ? LOW_END_DEVICE : NORMAL_DEVICE;
  }

  public static boolean isTablet() {
    return Boolean.getBoolean("kobumi.tablet");
  }

  public static void showMail() throws IOException {
    open(System.getProperty("kobumi.mailUrl"));
  }

  public static void showRate() throws IOException {
    open(System.getProperty("kobumi.ratingUrl"));
  }

  private static void open(String address) throws IOException {
    new ProcessBuilder("xdg-open", address).inheritIO().start();
  }
}
