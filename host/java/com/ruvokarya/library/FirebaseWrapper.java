package com.ruvokarya.library;

/** Analytics on the desktop: reports show in the log, and are sent nowhere. */
public final class FirebaseWrapper {
  private FirebaseWrapper() {}

  public static void logScreen(String name) {
    System.err.println("Screen: " + name);
  }

  public static void logEvent(String category, String action) {
    System.err.println("Action: " + category + " " + action);
  }
}
