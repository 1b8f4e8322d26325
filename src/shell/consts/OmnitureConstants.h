/*
 * Keeps the texts from which analytics hits are built in one place: actions, sections, page and
 * click keys, variable and event names, link names and error codes. Only the suite id and tracking
 * server can change while the program runs, through the references their accessors return, so what
 * a caller gets depends on whether it reads before or after the replacement. The other texts are
 * plain strings, in which case, spaces and inner colons count. Several members repeat the text of
 * another, each written out on its own, so an edit to one leaves its twin behind.
 */
#pragma once

#include <QString>

// The analytics vocabulary every screen, model and the analytics controller use to form the
// values of hits. The values reach the analytics service, so each is kept letter for letter,
// misspellings included. Members with one value are one key wherever keys are compared.
class OmnitureConstants {
public:
    // Set-up defaults and platform words.
    // The report suite id and tracking server in force: build settings at start, replaced by
    // the market's values when the main frame is built.
    static QString& OMNITURE_SUITE_ID();
    // The reference leads to one static string, so assigning through it changes what every later
    // call returns, while a caller that copied the string earlier keeps the old text.
    static QString& OMNITURE_TRACKING_SERVER();
    // Build settings; nothing reads the account.
    static QString OMNITURE_ACCOUNT();
    // Returned by value and read from the settings on each call, so assigning to the result
    // changes nothing for other callers, unlike the two references above.
    static QString OMNITURE_SERVER();
    // QString comparison is case-sensitive by default, so a mode given as "prod" does not equal
    // this.
    static inline const QString OMNITURE_PROD_MODE = QStringLiteral("PROD");
    static inline const QString OMNITURE_CHARACTER_SET = QStringLiteral("UTF-8");
    static inline const QString OMNITURE_CURRENCY_CODE = QStringLiteral("USD");
    // The prefix has a colon of its own: a name that starts with it and is split at COLON gives
    // "ma" and "bexa" as two parts.
    static inline const QString OMNITURE_PARAMETER_PREFIX = QStringLiteral("ma:bexa");
    // The orientation and device words are all lower case, while the section names below all begin
    // with a capital.
    static inline const QString ORIENTATION_LANDSCAPE = QStringLiteral("landscape");
    static inline const QString ORIENTATION_PORTRAIT = QStringLiteral("portrait");
    static inline const QString DEVICE_TYPE_ANDROID = QStringLiteral("android");
    static inline const QString DEVICE_TYPE_IOS = QStringLiteral("ios");
    static inline const QString OMNITURE_CHANNEL_FOLIVO = QStringLiteral("Folivo");

    // Separators and fixed texts: COLON joins the parts of page and link names, COMMA joins
    // event, product and variable lists, EQUAL joins an event and its number.
    static inline const QString BLANK_STRING = QStringLiteral("");
    // Nothing reads it.
    static inline const QString BEXA_INITIALS = QStringLiteral("bx");
    // Some values already contain a colon, such as "Customer:AttachedUser" and
    // "MiniBrochure:Landing", and CLICKED begins with one. Append CLICKED directly, since COLON
    // before it would give "::clicked". Code that counts the parts of a joined name must allow for
    // this: "Brochures" joined to "MiniBrochure:Landing" has three parts, not two.
    static inline const QString COLON = QStringLiteral(":");
    // In the analytics service's product string a semicolon separates the fields of one product
    // and a comma separates products, so a product name holding either character would shift what
    // follows it.
    static inline const QString SEMI_COLON = QStringLiteral(";");
    static inline const QString DASH = QStringLiteral("-");
    static inline const QString UNDERSCORE = QStringLiteral("_");
    static inline const QString COMMA = QStringLiteral(",");
    // For example, EVENT_1, EQUAL and 5 give "event1=5"; with COMMA and EVENT_SC_ADD after it the
    // list reads "event1=5,scAdd".
    static inline const QString EQUAL = QStringLiteral("=");
    static inline const QString AMPERSAND = QStringLiteral("&");
    static inline const QString QUESTION_MARK = QStringLiteral("?");
    // The equals sign is already part of this prefix, so the parameter follows directly, without
    // EQUAL between them.
    static inline const QString SWID_PARAM_PREFIX = QStringLiteral("D=");
    static inline const QString LANGUAGE_CODE = QStringLiteral("en");
    static inline const QString BEXA = QStringLiteral("bexa");
    // The slash belongs to the value, so the text after it is appended directly: "OS/" and "7"
    // give "OS/7".
    static inline const QString OS = QStringLiteral("OS/");
    // This is the four-letter word, not a null string: isNull() and isEmpty() are both false for
    // it. BLANK_STRING differs again, as it is empty but not null, so the two are not
    // interchangeable in a test for a missing value.
    static inline const QString NULL_STRING = QStringLiteral("null");

    // Actions, equal to the types of OmnitureEvent.
    static inline const QString TRACK_PAGE_LOAD = QStringLiteral("pageLoad");
    // This action and the two after it start with "track", but TRACK_PAGE_LOAD is "pageLoad", so a
    // test on that prefix would miss page loads.
    static inline const QString TRACK_GLOBAL_NAV_CLICK = QStringLiteral("trackGlobalNavClick");
    static inline const QString TRACK_CLICK = QStringLiteral("trackClick");
    static inline const QString TRACK_ERROR = QStringLiteral("trackError");

    // Sections of a hit.
    static inline const QString SECTION_LAUNCH = QStringLiteral("Launch");
    static inline const QString SECTION_BROCHURES = QStringLiteral("Brochures");
    static inline const QString SECTION_SETTINGS = QStringLiteral("Settings");
    // The member is singular and the value plural, so a hit of this section carries "Orders".
    static inline const QString SECTION_ORDER = QStringLiteral("Orders");
    // The capital L sets this apart from "WishlistView" and "SubmitWishlist", which use a small
    // one. Deriving a view key from the section, "WishList" plus "View", gives a text that equals
    // none of the members.
    static inline const QString SECTION_WISHLIST = QStringLiteral("WishList");
    // SECTION_GLOBAL_NAVIGATION holds "Global Navigation", so the two are separate sections to
    // anything that compares or groups by text. Choosing the other one compiles but moves the hit
    // to a different section.
    static inline const QString SECTION_GLOBAL_NAV = QStringLiteral("GlobalNav");
    // Two more texts lie close to this one: SECTION_FIND_A_REPRESENTATIVE is "Find a
    // Representative" and TARGET_FIND_A_REP is "findARep". The last differs only in its first
    // letter, which is enough to make a default comparison fail.
    static inline const QString SECTION_FIND_A_REP = QStringLiteral("FindARep");
    static inline const QString SECTION_FIND_MY_REP = QStringLiteral("FindMyRep");
    static inline const QString SECTION_HELP = QStringLiteral("Help");
    static inline const QString SECTION_CUSTOMER_LIST = QStringLiteral("CustomerList");
    static inline const QString SECTION_GLOBAL_NAVIGATION = QStringLiteral("Global Navigation");
    static inline const QString SECTION_REP_SOCIAL_PROFILE = QStringLiteral("RepSocialProfile");
    static inline const QString SECTION_FIND_A_REPRESENTATIVE =
        QStringLiteral("Find a Representative");
    // Only the value is sent. Renaming the member, with all its uses, changes no hit; changing the
    // text does.
    static inline const QString SECTION_QUCIK_PAY = QStringLiteral("Quick Pay");
    // The value has "Deal" in the singular although the member has the plural.
    static inline const QString SECTION_DEALS_CENTRAL = QStringLiteral("Deal Central");

    // User types: Customer/Representative while a hit is built, the three-valued form when sent.
    static inline const QString USER_CUSTOMER = QStringLiteral("Customer");
    static inline const QString USER_REPRESENTATIVE = QStringLiteral("Representative");
    // Both longer forms begin with USER_CUSTOMER and a colon, so a startsWith test against
    // USER_CUSTOMER matches them and an equality test does not. Code that sorts users into
    // customers and representatives has to know which form it is given.
    static inline const QString USER_CUSTOMER_UNATTACHED =
        QStringLiteral("Customer:UnAttachedUser");
    // "AttachedUser" is also the tail of "UnAttachedUser", so a search for that word finds both
    // kinds of customer. Compare the whole value to tell them apart.
    static inline const QString USER_CUSTOMER_ATTACHED = QStringLiteral("Customer:AttachedUser");

    // View keys: page keys of page loads and click keys of clicks.
    static inline const QString VIEW_CUSTOMER_VIEW = QStringLiteral("CustomerView");
    static inline const QString VIEW_WISHLIST_VIEW = QStringLiteral("WishlistView");
    static inline const QString VIEW_LAUNCH_VIEW = QStringLiteral("LaunchView");
    // The same text as VIEW_LAUNCH_VIEW, so both give one page key. In an if chain that tests
    // both, the second branch is never reached, and a map filled under both names keeps only the
    // entry inserted last.
    static inline const QString VIEW_SELECT_MARKET_LANGUAGE = QStringLiteral("LaunchView");
    static inline const QString VIEW_SELECT_USER_TYPE = QStringLiteral("UserTypeView");
    static inline const QString VIEW_CUSTOMER_REP = QStringLiteral("Customer or Rep");
    // REP_LOGIN among the click keys has this same text. VIEW_REP_LOGIN_LANDING, "RepLoginView",
    // is a separate key that begins with it.
    static inline const QString VIEW_REP_LOGIN = QStringLiteral("RepLogin");
    static inline const QString VIEW_REP_LOGIN_LANDING = QStringLiteral("RepLoginView");
    // VIEW_FIND_A_REP_VIEW further down repeats this value. The two are one page key only as long
    // as both texts are edited together.
    static inline const QString VIEW_FIND_A_REP = QStringLiteral("FindARepView");
    static inline const QString VIEW_REP_OPT_IN = QStringLiteral("RepOptInView");
    static inline const QString VIEW_REP_LOCK = QStringLiteral("RepLockView");
    static inline const QString VIEW_REP_LOCK_POP_OVER_VIEW = QStringLiteral("RepLockPopOverView");
    // Names and values do not run in parallel here: the LANDING_VIEW member is "BrochureListView",
    // while LANDING_OVERVIEW is "BrochureOverview". To trace a key seen in a hit, search for the
    // value, not for a likely member name.
    static inline const QString VIEW_BROCHURE_LANDING_VIEW = QStringLiteral("BrochureListView");
    static inline const QString VIEW_BROCHURE_GRID_VIEW = QStringLiteral("BrochureGridView");
    static inline const QString VIEW_BROCHURE_VIEW = QStringLiteral("BrochureView");
    static inline const QString VIEW_BROCHURE_LANDING_OVERVIEW = QStringLiteral("BrochureOverview");
    static inline const QString VIEW_BROCHURE_DELETE_VIEW = QStringLiteral("BrochureDeleteView");
    static inline const QString VIEW_CONTACT_DELETE_VIEW = QStringLiteral("ContactDeleteView");
    // This value and the next each bring two parts to a joined name: "MiniBrochure", then
    // "Landing" or "FullVersion".
    static inline const QString VIEW_BROCHURE_LIST_MINI = QStringLiteral("MiniBrochure:Landing");
    static inline const QString VIEW_BROCHURE_LIST_FULL =
        QStringLiteral("MiniBrochure:FullVersion");
    static inline const QString VIEW_SETUP_PIN = QStringLiteral("Setup PIN");
    // The spaces are part of the key. The joined form, "BrochureDetailView", equals no member,
    // though its neighbours "BrochureView" and "BrochureGridView" are written that way.
    static inline const QString VIEW_BROCHURE_DETAIL_VIEW = QStringLiteral("Brochure Detail View");
    // The three TARGET_BROCHURE_DOWNLOAD values begin with this text, so it takes a full
    // comparison, not startsWith, to tell this page key from those targets.
    static inline const QString VIEW_BROCHURE_DOWNLOAD = QStringLiteral("Brochure Download");
    static inline const QString VIEW_BROCHURE_PRODUCTS_LIST = QStringLiteral("BrochureProducts");
    // Also the beginning of the next key, "SearchViewAdd". Where prefixes are tested, the longer
    // one has to be tried first or it is taken for this one.
    static inline const QString VIEW_PRODUCT_SEARCH = QStringLiteral("SearchView");
    static inline const QString VIEW_PRODUCT_SEARCH_ADD = QStringLiteral("SearchViewAdd");
    static inline const QString VIEW_CUSTOMER_RESET_APP_MODAL =
        QStringLiteral("CustomerResetAppModal");
    // LINKNAME_REP_CONFIRM_OPT_OUT_MODEL has the same text, so the page key and the link name are
    // equal when compared.
    static inline const QString VIEW_REP_CONFIRM_OPT_OUT_MODAL =
        QStringLiteral("RepConfirmOptOutModal");
    // This key and "newPin" begin with a small letter, and "Setup PIN" above has a space and
    // capitals, so no single rule of spelling yields all three PIN keys.
    static inline const QString VIEW_SETTINGS_EDIT_PIN = QStringLiteral("editPin");
    static inline const QString VIEW_SETTINGS_NEW_PIN = QStringLiteral("newPin");
    static inline const QString VIEW_SETTINGS_REP_RESET_APP_MODAL =
        QStringLiteral("RepResetAppModal");
    static inline const QString VIEW_REP_EDIT = QStringLiteral("RepEditView");
    static inline const QString VIEW_OPT_IN_CHECKBOX = QStringLiteral("OptInCheckbox");
    // Repeated as LINKNAME_YES_OPT_OUT_BUTTON_CLICKED; a change to the text has to be made in both
    // places to keep the key and the link name equal.
    static inline const QString VIEW_YES_OPT_OUT_BUTTON_CLICKED =
        QStringLiteral("YesOptOutButtonClicked");
    static inline const QString VIEW_SOCIAL_PROFILE_REP_EDIT =
        QStringLiteral("SocialProfileRepEdit");
    static inline const QString VIEW_FIND_A_REP_VIEW = QStringLiteral("FindARepView");
    // The text does not say whose landing page it is, so a name built from it depends on its other
    // parts, such as the section, to be told apart.
    static inline const QString VIEW_FIND_A_REP_LANDING = QStringLiteral("LandingPage");
    // The value ends in a double l. A hit with another spelling would carry a new key beside the
    // one already in use.
    static inline const QString VIEW_FIND_REP_RESULT_SUCCESS = QStringLiteral("ResultsSuccessfull");
    static inline const QString VIEW_FIND_REP_RESULT_FAIL = QStringLiteral("ResultsPageNoResults");
    static inline const QString VIEW_FIND_MY_REP_CUSTOMER_EMAILLANDING =
        QStringLiteral("CustomerEmailLanding");
    static inline const QString VIEW_FIND_MY_REP_INFO = QStringLiteral("WithRepInfo");
    // VIEW_REP_PROFILE, "RepProfileView", is a different key, though it begins with this one.
    static inline const QString VIEW_FIND_REP_PROFILE = QStringLiteral("RepProfile");
    static inline const QString VIEW_ABOUT_BEXA_LANDING = QStringLiteral("AboutBexaLanding");
    static inline const QString VIEW_CREATE_PIN_ERROR = QStringLiteral("RepCreatePinError");
    // The "to" is in small letters here and in the reverse key below, so "CustToRep" does not
    // match.
    static inline const QString VIEW_CUSTOMER_TO_REP = QStringLiteral("CusttoRep");
    static inline const QString VIEW_REP_TO_CUSTOMER = QStringLiteral("ReptoCust");
    static inline const QString VIEW_START_ORDER_MODAL = QStringLiteral("StartOrderModal");
    static inline const QString VIEW_ORDER_ENTERPIN = QStringLiteral("Enter4DigitPIN");
    static inline const QString VIEW_ORDER_NO_CONNECTION = QStringLiteral("NoConnection");
    // VIEW_REP_SUBMIT_WISHLIST_MODAL has this value too, so a submitted order and a submitted
    // wishlist share one page key. Only other parts of the hit, such as its section, can tell them
    // apart.
    static inline const QString VIEW_ORDER_SUBMITTED_CONFIRMATION =
        QStringLiteral("SubmittedConfirmationModal");
    static inline const QString VIEW_WHISHLIST_NEWEMAIL_ADDRESS =
        QStringLiteral("NewEmailAddressModal");
    // This is also the end of the key above, "NewEmailAddressModal", so endsWith or contains would
    // match both.
    static inline const QString VIEW_WHISHLIST_EMAIL_ADDRESS = QStringLiteral("EmailAddressModal");
    // LINKNAME_CREATE_NEW_PROFILE holds the same text, so this view key and that link name are
    // equal when compared.
    static inline const QString VIEW_WHISHLIST_CREATE_NEWPROFILE =
        QStringLiteral("CreateNewProfile");
    static inline const QString VIEW_SEARCH_ITEM_RENDERER = QStringLiteral("SearchItemRenderer");
    static inline const QString VIEW_REP_SUBMIT_WISHLIST_MODAL =
        QStringLiteral("SubmittedConfirmationModal");
    static inline const QString VIEW_REP_LOGIN_ERROR = QStringLiteral("RepLoginErrorPage");
    static inline const QString VIEW_REP_WISHLIST_VIEW = QStringLiteral("RepWishlistView");
    static inline const QString VIEW_SPREAD_PRODUCTS = QStringLiteral("SpreadProducts");
    // There is no s after "Product" in this value, so it does not begin with VIEW_SPREAD_PRODUCTS,
    // "SpreadProducts", whatever the member names suggest.
    static inline const QString VIEW_SPREAD_PRODUCTS_LIST = QStringLiteral("SpreadProductList");
    static inline const QString VIEW_CUSTOMER_SETTING = QStringLiteral("CustomerSettingsView");
    static inline const QString VIEW_ITEMS_LIST_EMPTY = QStringLiteral("ItemsListEmpty");
    static inline const QString VIEW_CUSTOMER_SUBMIT_WISHLIST_MODAL =
        QStringLiteral("CustomerSubmitWishlistModal");
    // Member and value both have a single s in "Submision". The member can be renamed without
    // effect on hits; the value cannot.
    static inline const QString VIEW_CUSTOMER_SUBMISION_CONFIRMATION =
        QStringLiteral("CustomerSubmisionConfirmation");
    static inline const QString VIEW_ADD_CUSTOMER_POPOVERVIEW =
        QStringLiteral("AddCustomerPopOverView");
    static inline const QString VIEW_QUICK_ADD_VIEW = QStringLiteral("QuickAddView");
    static inline const QString VIEW_BROCHURE_PACKS = QStringLiteral("BrochurePacksView");
    static inline const QString VIEW_DEMO_ITEMS = QStringLiteral("DemoItemsView");
    static inline const QString VIEW_REP_ONLY_MATERIALS = QStringLiteral("RepOnlyMaterialsView");
    static inline const QString VIEW_OFFERS = QStringLiteral("OffersView");
    static inline const QString VIEW_FIND_MY_REP = QStringLiteral("FindMyRepView");
    static inline const QString VIEW_MY_MESSAGES = QStringLiteral("MyMessagesView");
    static inline const QString VIEW_INBOX = QStringLiteral("Inbox");
    // The word is written in full here but shortened in SECTION_REP_SOCIAL_PROFILE,
    // "RepSocialProfile", so page key and section do not match each other.
    static inline const QString VIEW_REP_SOCIAL_PROFILE =
        QStringLiteral("RepresentativeSocialProfile");
    // Not a short form of VIEW_CUSTOMER_SETTING: this is "CustomerLanding", the other is
    // "CustomerSettingsView". Swapping them compiles and sends the wrong page key.
    // VIEW_REP_SETTING follows this one's pattern with "RepLanding".
    static inline const QString VIEW_CUST_SETTING = QStringLiteral("CustomerLanding");
    static inline const QString VIEW_REP = QStringLiteral("RepView");
    static inline const QString VIEW_REP_SETTING = QStringLiteral("RepLanding");
    static inline const QString VIEW_REP_PROFILE = QStringLiteral("RepProfileView");
    static inline const QString VIEW_MY_ORDER_DETAIL = QStringLiteral("MyOrderDetailView");
    static inline const QString VIEW_ORDER_SUMMARY = QStringLiteral("OrderSummaryView");
    // The detail key below, "OrderHistoryDetailView", begins with this text, so a prefix test
    // treats the list and the detail as one page.
    static inline const QString VIEW_ORDER_HISTORY = QStringLiteral("OrderHistory");
    static inline const QString VIEW_ORDER_HISTORY_DETAIL =
        QStringLiteral("OrderHistoryDetailView");
    // Plural and without "View", while the detail key is "MyOrderDetailView". The s keeps this
    // from being a prefix of that key.
    static inline const QString VIEW_MY_ORDER = QStringLiteral("MyOrders");
    static inline const QString VIEW_START_ORDER = QStringLiteral("StartOrder");
    // The value ends in "PendingOrderDetail", the whole of VIEW_PENDING_ORDER_DETAIL, so an
    // endsWith test for that key also matches this one.
    static inline const QString VIEW_CUSTOMER_PENDING_ORDER_DETAIL =
        QStringLiteral("CustPendingOrderDetail");
    // The page key is plural; LINKNAME_NOTIFICATION is the singular "Notification".
    static inline const QString VIEW_NOTIFICATION = QStringLiteral("Notifications");
    static inline const QString VIEW_MY_FAVORITES = QStringLiteral("MyFavorites");
    static inline const QString VIEW_SEARCH_RESULTS = QStringLiteral("SearchResults");
    static inline const QString VIEW_REP_OPT_IN_OUT = QStringLiteral("RepOptInOut");
    static inline const QString VIEW_SEARCH_REP_NEAR_CURRENT_LOCATION_RESULTS =
        QStringLiteral("SearchRepNearCurrentLocationResults");
    static inline const QString VIEW_MULTIMEDIA_VIDEOVIEW = QStringLiteral("VideoView");
    static inline const QString VIEW_MULTIMEDIA_DETAILS = QStringLiteral("MultimediaDetailsView");
    // "Result" is singular in this key and the next, but plural in "SearchResults" and in
    // TARGET_FIND_REP_RESULTS, "FindRepResults". None of these four can be formed from another by
    // adding or dropping "View".
    static inline const QString VIEW_REP_SEARCH_RESULTS = QStringLiteral("RepResultView");
    static inline const QString VIEW_FIND_REP_NO_RESULTS = QStringLiteral("FindRepNoResultView");
    static inline const QString VIEW_PENDING_ORDER_DETAIL = QStringLiteral("PendingOrderDetail");
    static inline const QString VIEW_PUBLIC = QStringLiteral("PublicView");
    static inline const QString VIEW_ORDER_CONFIRMATION = QStringLiteral("OrderConfirmationView");
    static inline const QString VIEW_QUICK_PAYMENT_CONFIRMATION =
        QStringLiteral("QuickPaymentConfirmation");
    static inline const QString VIEW_QUICK_PAY = QStringLiteral("QuickPayView");
    static inline const QString VIEW_DEALS_CONFIRMATION = QStringLiteral("DealsConfirmationView");
    static inline const QString VIEW_DEALS_DETAILS = QStringLiteral("DealsDetailsView");
    // From here to VIEW_MORE_DEALS the keys are words with spaces, and "Deal of the day" keeps its
    // later words in small letters. LINKNAME_REP_DEALS_OF_THE_DAY is "DealsOfTheDay", so that link
    // name does not equal the page key.
    static inline const QString VIEW_DEALS_OFFER_DETAILS = QStringLiteral("Offer Details");
    static inline const QString VIEW_DEAL_OF_THE_DAY = QStringLiteral("Deal of the day");
    static inline const QString VIEW_MORE_DEALS = QStringLiteral("More Deals");
    static inline const QString VIEW_SELF_APPOINTMENT = QStringLiteral("SelfAppointmentView");
    static inline const QString VIEW_ERROR_INFO = QStringLiteral("ErrorInfoView");

    // Click keys, targets and name parts.
    static inline const QString CLICKED = QStringLiteral(":clicked");
    // This and VIEW_SELECT_MARKET_LANGUAGE have like names but different texts: the view key is
    // "LaunchView".
    static inline const QString SELECT_MARKET_LANGUAGE = QStringLiteral("SelectMarketAndLanguage");
    static inline const QString SELECTED_USER_TYPE = QStringLiteral("SelectedUserType");
    static inline const QString REP_LOGIN = QStringLiteral("RepLogin");
    static inline const QString TARGET_REP_OPT_IN = QStringLiteral("Rep opt in");
    static inline const QString TARGET_BROCHURE_DOWNLOAD_STARTED =
        QStringLiteral("Brochure Download Started");
    static inline const QString TARGET_BROCHURE_DOWNLOAD_COMPLETE =
        QStringLiteral("Brochure Download Complete");
    static inline const QString TARGET_BROCHURE_DOWNLOAD_VIEW =
        QStringLiteral("Brochure Download View");
    // Three parts when split at the colon, where LINKNAME_SHARE_FACEBOOK, "Brochure:Facebook", has
    // two, so those are separate keys. The e-mail pair behaves otherwise: TARGET_BROCHURE_EMAIL
    // and LINKNAME_SEND_MAIL are both "Brochure:Email".
    static inline const QString TARGET_BROCHURE_SHARE_FACEBOOK =
        QStringLiteral("Brochure:Share:Facebook");
    static inline const QString TARGET_BROCHURE_EMAIL = QStringLiteral("Brochure:Email");
    static inline const QString TARGET_FIND_A_REP = QStringLiteral("findARep");
    static inline const QString TARGET_FIND_REP_NEAR_ME = QStringLiteral("findRepNearMe");
    // LINKNAME_HAVE_A_REP is "HaveRepBanner", without the A, so the target and the link name do
    // not equal each other.
    static inline const QString TARGET_HAVE_A_REP_BANNER = QStringLiteral("HaveARepBanner");
    static inline const QString SHOP_BROCHURE = QStringLiteral("Shop Brochure");
    static inline const QString BECOME_A_REP = QStringLiteral("Become a Rep");
    static inline const QString HOME_LINK = QStringLiteral("Homelink");
    static inline const QString MENU = QStringLiteral("menu");
    // The trailing space is part of the value, so the number is appended directly: STEP and "2"
    // give "Step 2". Trimming the constant would give "Step2".
    static inline const QString STEP = QStringLiteral("Step ");
    static inline const QString CONFIRMATION = QStringLiteral("Confirmation");
    static inline const QString TARGET_RESET_APP = QStringLiteral("ResetButton");
    static inline const QString TARGET_LOGIN = QStringLiteral("LoginButton");
    static inline const QString TARGET_NO_RESULTS = QStringLiteral("NoResults");
    static inline const QString TARGET_SUCCESSFUL_SEARCH = QStringLiteral("SuccessfulSearch");
    static inline const QString TARGET_FIND_REP_RESULTS = QStringLiteral("FindRepResults");
    static inline const QString TARGET_FIND_RESULTS = QStringLiteral("FindResults");
    static inline const QString ORDER_CONFIRMATION = QStringLiteral("OrderConfirmation");
    static inline const QString WISHLIST_EDIT = QStringLiteral("EditItem");
    static inline const QString WISHLIST_EDITED_ITEM_ADDED = QStringLiteral("EditedItemAdded");
    static inline const QString WISHLIST_REMOVE = QStringLiteral("Remove");
    // PLACE_ORDER, "RepSubmitOrder", ends with this text; the two are told apart by equality, not
    // by endsWith.
    static inline const QString WISHLIST_SUBMIT_ORDER = QStringLiteral("SubmitOrder");
    // The O of "Out" is a capital here and a small letter in the next value, "WishlistCheckout",
    // so a case-sensitive search for "Checkout" finds only the second.
    static inline const QString WISHLIST_ORDER_CHECKOUT = QStringLiteral("OrderCheckOut");
    static inline const QString WISHLIST_CHECKOUT = QStringLiteral("WishlistCheckout");
    static inline const QString BROWSE_BY = QStringLiteral("BrowseBy");
    // This target and the next have twins among the link names: LINKNAME_FIND_ONE_NEAR_ME and
    // LINKNAME_FIND_REP hold the same texts. TARGET_FIND_REP_NEAR_ME is a third key,
    // "findRepNearMe".
    static inline const QString TARGET_FIND_ONE_NEAR_ME = QStringLiteral("FindOneNearMe");
    static inline const QString TARGET_FIND_REP = QStringLiteral("FindRep");
    static inline const QString TARGET_ADD_NEW_CUSTOMER = QStringLiteral("AddNewCustomer");
    static inline const QString TARGET_SUBMIT_WHISHLIST_REP = QStringLiteral("SubmitWishListToRep");
    static inline const QString NEW_PROFILE_CREATED = QStringLiteral("NewProfileCreated");
    // This value and "attachARep" begin with a small letter, unlike NEW_PROFILE_CREATED just
    // above.
    static inline const QString NOT_MY_REP = QStringLiteral("notMyRep");
    static inline const QString ATTACH_A_REP = QStringLiteral("attachARep");
    static inline const QString WISHLIST_SAVE = QStringLiteral("Save");
    // LINKNAME_PRODUCT_LIST_ADD and LINKNAME_PRODUCT_LIST_VIEW both begin with this text, so a
    // prefix test for the list also catches them.
    static inline const QString PRODUCT_LIST = QStringLiteral("ProductList");
    static inline const QString PLACE_ORDER = QStringLiteral("RepSubmitOrder");

    // Variable names of the link variable lists (three eVars are written with a lower-case v).
    static inline const QString PRODUCTS = QStringLiteral("products");
    // In the service's link tracking, a link hit takes along only the variables its list names.
    // Events therefore need two entries: this name in the variable list and the event itself in
    // the event list.
    static inline const QString EVENTS = QStringLiteral("events");
    static inline const QString PROP_1 = QStringLiteral("prop1");
    static inline const QString PROP_2 = QStringLiteral("prop2");
    static inline const QString PROP_3 = QStringLiteral("prop3");
    static inline const QString PROP_4 = QStringLiteral("prop4");
    static inline const QString PROP_5 = QStringLiteral("prop5");
    static inline const QString PROP_6 = QStringLiteral("prop6");
    static inline const QString PROP_7 = QStringLiteral("prop7");
    static inline const QString PROP_8 = QStringLiteral("prop8");
    static inline const QString PROP_9 = QStringLiteral("prop9");
    static inline const QString PROP_10 = QStringLiteral("prop10");
    static inline const QString PROP_11 = QStringLiteral("prop11");
    static inline const QString PROP_12 = QStringLiteral("prop12");
    static inline const QString PROP_13 = QStringLiteral("prop13");
    static inline const QString PROP_14 = QStringLiteral("prop14");
    static inline const QString PROP_15 = QStringLiteral("prop15");
    // The numbers have gaps: there is no member for 15, 24, 28, 30 or 32, whereas PROP_1 to
    // PROP_15 are complete. Code that needs a name by number cannot count on a member for each.
    static inline const QString EVAR_1 = QStringLiteral("eVar1");
    static inline const QString EVAR_2 = QStringLiteral("eVar2");
    static inline const QString EVAR_3 = QStringLiteral("eVar3");
    static inline const QString EVAR_4 = QStringLiteral("eVar4");
    static inline const QString EVAR_5 = QStringLiteral("eVar5");
    static inline const QString EVAR_6 = QStringLiteral("eVar6");
    static inline const QString EVAR_7 = QStringLiteral("eVar7");
    static inline const QString EVAR_8 = QStringLiteral("eVar8");
    static inline const QString EVAR_9 = QStringLiteral("eVar9");
    static inline const QString EVAR_10 = QStringLiteral("eVar10");
    // Composing the name as "eVar" plus the number gives "eVar11", which does not equal this
    // value. Take the name from the constant here, and likewise for 27 and 29.
    static inline const QString EVAR_11 = QStringLiteral("evar11");
    static inline const QString EVAR_12 = QStringLiteral("eVar12");
    static inline const QString EVAR_13 = QStringLiteral("eVar13");
    static inline const QString EVAR_14 = QStringLiteral("eVar14");
    static inline const QString EVAR_16 = QStringLiteral("eVar16");
    static inline const QString EVAR_17 = QStringLiteral("eVar17");
    static inline const QString EVAR_18 = QStringLiteral("eVar18");
    static inline const QString EVAR_19 = QStringLiteral("eVar19");
    static inline const QString EVAR_20 = QStringLiteral("eVar20");
    static inline const QString EVAR_21 = QStringLiteral("eVar21");
    static inline const QString EVAR_22 = QStringLiteral("eVar22");
    static inline const QString EVAR_23 = QStringLiteral("eVar23");
    static inline const QString EVAR_25 = QStringLiteral("eVar25");
    static inline const QString EVAR_26 = QStringLiteral("eVar26");
    static inline const QString EVAR_27 = QStringLiteral("evar27");
    static inline const QString EVAR_29 = QStringLiteral("evar29");
    static inline const QString EVAR_31 = QStringLiteral("eVar31");
    static inline const QString EVAR_33 = QStringLiteral("eVar33");
    static inline const QString EVAR_34 = QStringLiteral("eVar34");

    // Event names of the event lists.
    static inline const QString EVENT_1 = QStringLiteral("event1");
    // The number in the member and the one in the value agree for all numbered events. 29, 32, 44
    // and 45 have no member.
    static inline const QString EVENT_2 = QStringLiteral("event2");
    static inline const QString EVENT_3 = QStringLiteral("event3");
    static inline const QString EVENT_4 = QStringLiteral("event4");
    static inline const QString EVENT_5 = QStringLiteral("event5");
    static inline const QString EVENT_6 = QStringLiteral("event6");
    static inline const QString EVENT_7 = QStringLiteral("event7");
    static inline const QString EVENT_8 = QStringLiteral("event8");
    static inline const QString EVENT_9 = QStringLiteral("event9");
    static inline const QString EVENT_10 = QStringLiteral("event10");
    static inline const QString EVENT_11 = QStringLiteral("event11");
    static inline const QString EVENT_12 = QStringLiteral("event12");
    static inline const QString EVENT_13 = QStringLiteral("event13");
    static inline const QString EVENT_14 = QStringLiteral("event14");
    static inline const QString EVENT_15 = QStringLiteral("event15");
    static inline const QString EVENT_16 = QStringLiteral("event16");
    static inline const QString EVENT_17 = QStringLiteral("event17");
    static inline const QString EVENT_18 = QStringLiteral("event18");
    static inline const QString EVENT_19 = QStringLiteral("event19");
    static inline const QString EVENT_20 = QStringLiteral("event20");
    static inline const QString EVENT_21 = QStringLiteral("event21");
    static inline const QString EVENT_22 = QStringLiteral("event22");
    static inline const QString EVENT_23 = QStringLiteral("event23");
    static inline const QString EVENT_24 = QStringLiteral("event24");
    static inline const QString EVENT_25 = QStringLiteral("event25");
    static inline const QString EVENT_26 = QStringLiteral("event26");
    static inline const QString EVENT_27 = QStringLiteral("event27");
    static inline const QString EVENT_28 = QStringLiteral("event28");
    static inline const QString EVENT_30 = QStringLiteral("event30");
    static inline const QString EVENT_31 = QStringLiteral("event31");
    static inline const QString EVENT_33 = QStringLiteral("event33");
    static inline const QString EVENT_34 = QStringLiteral("event34");
    static inline const QString EVENT_35 = QStringLiteral("event35");
    static inline const QString EVENT_36 = QStringLiteral("event36");
    static inline const QString EVENT_37 = QStringLiteral("event37");
    static inline const QString EVENT_38 = QStringLiteral("event38");
    static inline const QString EVENT_39 = QStringLiteral("event39");
    static inline const QString EVENT_40 = QStringLiteral("event40");
    static inline const QString EVENT_41 = QStringLiteral("event41");
    static inline const QString EVENT_42 = QStringLiteral("event42");
    static inline const QString EVENT_43 = QStringLiteral("event43");
    static inline const QString EVENT_46 = QStringLiteral("event46");
    static inline const QString EVENT_47 = QStringLiteral("event47");
    static inline const QString EVENT_48 = QStringLiteral("event48");
    static inline const QString EVENT_49 = QStringLiteral("event49");
    static inline const QString EVENT_50 = QStringLiteral("event50");
    static inline const QString EVENT_51 = QStringLiteral("event51");
    static inline const QString EVENT_52 = QStringLiteral("event52");
    static inline const QString EVENT_53 = QStringLiteral("event53");
    static inline const QString EVENT_54 = QStringLiteral("event54");
    static inline const QString EVENT_55 = QStringLiteral("event55");
    static inline const QString EVENT_56 = QStringLiteral("event56");
    static inline const QString EVENT_57 = QStringLiteral("event57");
    static inline const QString EVENT_58 = QStringLiteral("event58");
    static inline const QString EVENT_59 = QStringLiteral("event59");
    static inline const QString EVENT_60 = QStringLiteral("event60");
    static inline const QString EVENT_61 = QStringLiteral("event61");
    static inline const QString EVENT_62 = QStringLiteral("event62");
    // This and the next two are second names for EVENT_8, EVENT_9 and EVENT_10. An event list that
    // takes both names of a pair holds the same event twice, and using EVENT_8 for something else
    // would count it as a started download.
    static inline const QString EVENT_BROUCHURE_DOWNLOAD_STARTED = QStringLiteral("event8");
    static inline const QString EVENT_BROUCHURE_DOWNLOAD_COMPLETE = QStringLiteral("event9");
    static inline const QString EVENT_BROUCHURE_DOWNLOAD_VIEW = QStringLiteral("event10");
    // From here to EVENT_SC_OPEN the values are the service's predefined shopping events, whose
    // names are fixed by the service, so they carry no number and cannot be renamed here alone.
    static inline const QString EVENT_SC_ADD = QStringLiteral("scAdd");
    static inline const QString EVENT_SC_REMOVE = QStringLiteral("scRemove");
    static inline const QString EVENT_SC_CHECKOUT = QStringLiteral("scCheckout");
    static inline const QString EVENT_SC_VIEW = QStringLiteral("scView");
    static inline const QString EVENT_PROD_VIEW = QStringLiteral("prodView");
    static inline const QString EVENT_PURCHASE = QStringLiteral("purchase");
    static inline const QString EVENT_SC_OPEN = QStringLiteral("scOpen");
    // A word, not an empty string: isEmpty() is false for it, so a join treats it as one more item
    // of the list.
    static inline const QString NONE = QStringLiteral("none");

    // Link names.
    static inline const QString HAVE_A_REP = QStringLiteral("IHaveARep");
    static inline const QString NEED_A_REP = QStringLiteral("NeedARep");
    static inline const QString LINKNAME_I_HAVE_REP = QStringLiteral("IHaveARep");
    static inline const QString LINKNAME_I_NEED_REP = QStringLiteral("NeedARep");
    static inline const QString LINKNAME_I_AM_REP = QStringLiteral("BexaRep");
    static inline const QString LINKNAME_SKIP = QStringLiteral("Skip");
    static inline const QString LINKNAME_FORGOT_PASSWORD_LINK =
        QStringLiteral("ForgotPasswordLink");
    static inline const QString LINKNAME_PRIVACY_POLICY_LINK = QStringLiteral("PrivacyPolicyLink");
    static inline const QString LINKNAME_LOGIN_LINK = QStringLiteral("LoginLink");
    static inline const QString LINKNAME_I_AM_CUSTOMER_LINK = QStringLiteral("IAmCustomerLink");
    // LINKNAME_REP_OPT_IN_BUTTON_CLICKED further down holds the same text, so hits made with
    // either name cannot be told apart by link name.
    static inline const QString LINKNAME_REP_OPTIN_BTN_CLICKED =
        QStringLiteral("RepOptInButtonClicked");
    static inline const QString LINKNAME_DOWNLOAD_OPTIONS = QStringLiteral("DownloadOptions");
    static inline const QString LINKNAME_DOWNLOAD_BROCHURE_CONFIRMATION =
        QStringLiteral("DownloadBrochureConfirmation");
    static inline const QString LINKNAME_FULL_SIZE = QStringLiteral("FullSize");
    static inline const QString LINKNAME_SMALL_SIZE = QStringLiteral("SmallSize");
    // A separate name from LINKNAME_CANCEL_BUTTON, "CancelButton", which begins with it.
    static inline const QString LINKNAME_CANCEL = QStringLiteral("Cancel");
    // In small letters, while LINKNAME_ACTION_VIEW is "View". The two are equal only in a
    // comparison that ignores case, so they are not interchangeable.
    static inline const QString LINKNAME_VIEW = QStringLiteral("view");
    // One word with a small first letter; TARGET_BROCHURE_DOWNLOAD_COMPLETE is "Brochure Download
    // Complete", so the link name does not occur inside the target.
    static inline const QString LINKNAME_DOWNLOAD_COMPLETE = QStringLiteral("downloadComplete");
    static inline const QString LINKNAME_PRODUCT_LIST_ADD = QStringLiteral("ProductListAdd");
    static inline const QString LINKNAME_PROFILE_VIEW = QStringLiteral("ViewProfileLink");
    static inline const QString LINKNAME_EDIT_PIN_LINK = QStringLiteral("EditPinLink");
    static inline const QString LINKNAME_REP_LOGOUT_BUTTON = QStringLiteral("RepLogoutButton");
    static inline const QString LINKNAME_BACK_BUTTON = QStringLiteral("BackButton");
    // The value has one t in "Buton", unlike "BackButton" and the other button names around it.
    // Searching sent names for "Button" does not find this one.
    static inline const QString LINKNAME_EDIT_BUTON = QStringLiteral("EditButon");
    static inline const QString LINKNAME_OK_BUTTON = QStringLiteral("OKButton");
    static inline const QString LINKNAME_CANCEL_BUTTON = QStringLiteral("CancelButton");
    static inline const QString LINKNAME_SAVE_BUTTON_TOP = QStringLiteral("SaveButtonTop");
    static inline const QString LINKNAME_SAVE_BUTTON_BOTTOM = QStringLiteral("SaveButtonBottom");
    // LINKNAME_SELECTED, "Selected", begins with this value. LINKNAME_DESELECT contains it only
    // with a small s, so a case-sensitive search does not find it there.
    static inline const QString LINKNAME_SELECT = QStringLiteral("Select");
    static inline const QString LINKNAME_DESELECT = QStringLiteral("Deselect");
    static inline const QString LINKNAME_YES_OPT_OUT_BUTTON_CLICKED =
        QStringLiteral("YesOptOutButtonClicked");
    static inline const QString LINKNAME_FIND_ONE_NEAR_ME = QStringLiteral("FindOneNearMe");
    static inline const QString LINKNAME_HAVE_A_REP = QStringLiteral("HaveRepBanner");
    static inline const QString LINKNAME_FIND_REP = QStringLiteral("FindRep");
    static inline const QString LINKNAME_VIEW_BY = QStringLiteral("ViewBy");
    static inline const QString LINKNAME_CAMPAIGN = QStringLiteral("Campaign");
    static inline const QString LINKNAME_PRODUCT = QStringLiteral("Product");
    // The same text as USER_CUSTOMER. Here it is a link name beside "Campaign" and "Product", so
    // its meaning in a hit comes from the field that holds it.
    static inline const QString LINKNAME_CUSTOMER = QStringLiteral("Customer");
    static inline const QString LINKNAME_RECENTLY_ADDED = QStringLiteral("RecentlyAdded");
    static inline const QString LINKNAME_QUICK_ADD_REP = QStringLiteral("QuickAddRep");
    // The word order is the reverse of TARGET_ADD_NEW_CUSTOMER, "AddNewCustomer"; neither text
    // contains the other.
    static inline const QString LINKNAME_NEW_CUSTOMER_ADDED = QStringLiteral("NewCustomerAdded");
    static inline const QString LINKNAME_ON_PRIVACY_CLICK = QStringLiteral("PrivacyStatement");
    static inline const QString LINKNAME_TERM_AND_CONDTION = QStringLiteral("TermAndCondition");
    // The next member has this same value, so the link name "Email" alone does not show which of
    // the two places was used.
    static inline const QString LINKNAME_TERM_AND_CONDTION_EMAIL = QStringLiteral("Email");
    static inline const QString LINKNAME_CONTACT_NAVIGATION_EMAIL = QStringLiteral("Email");
    static inline const QString LINKNAME_CONTACT_NAVIGATION_CALL = QStringLiteral("Call");
    static inline const QString LINKNAME_CONTACT_NAVIGATION_TEXT = QStringLiteral("Text");
    static inline const QString LINKNAME_CONTINUE = QStringLiteral("Continue");
    static inline const QString LINKNAME_CREATE_NEW_PROFILE = QStringLiteral("CreateNewProfile");
    // Also the beginning of "SubmitWishlist" and "SubmitOrder", so it has to be compared whole.
    static inline const QString LINKNAME_SUBMIT = QStringLiteral("Submit");
    static inline const QString LINKNAME_SUBMIT_WISHLIST = QStringLiteral("SubmitWishlist");
    static inline const QString LINKNAME_SHARE_FACEBOOK = QStringLiteral("Brochure:Facebook");
    static inline const QString LINKNAME_SEND_MAIL = QStringLiteral("Brochure:Email");
    static inline const QString LINKNAME_DELETE_BROCHURE = QStringLiteral("Brochure:Delete");
    // Extends LINKNAME_DELETE_BROCHURE by one part. A startsWith test for "Brochure:Delete" takes
    // a deleted contact for a deleted brochure, so the longer name must be tested first.
    static inline const QString LINKNAME_DELETE_CONTACT = QStringLiteral("Brochure:Delete:Contact");
    // The extra part in the middle keeps this apart from "Brochure:Facebook", and the same holds
    // for the e-mail pair. Code that reads the last part gets "Facebook" in both cases.
    static inline const QString LINKNAME_EXTRA_SHARE_FACEBOOK =
        QStringLiteral("Brochure:Extra:Facebook");
    static inline const QString LINKNAME_EXTRA_SEND_MAIL = QStringLiteral("Brochure:Extra:Email");
    static inline const QString LINKNAME_ADD_TO_ORDER = QStringLiteral("AddToOrder");
    static inline const QString LINKNAME_NEW_TO_BEXA = QStringLiteral("NewToBexa");
    static inline const QString LINKNAME_ARROW_CLICKED = QStringLiteral("ArrowClicked");
    static inline const QString LINKNAME_DELETE_MESSAGES = QStringLiteral("Delete");
    // Written with spaces, while the next value, "ChooseFromLibrary", is one word.
    static inline const QString LINKNAME_UPLOAD_A_PICTURE = QStringLiteral("Upload a Picture");
    static inline const QString LINKNAME_CHOOSE_FROM_LIBRARY = QStringLiteral("ChooseFromLibrary");
    // This value and the next three are all capitals with spaces. They are fixed texts, so a hit
    // carries them unchanged whatever language a screen shows.
    static inline const QString LINKNAME_BROCHURE_PACK = QStringLiteral("ORDER BROCHURE PACKS");
    static inline const QString LINKNAME_ADD_DEMO_ITEMS = QStringLiteral("ADD DEMO ITEMS");
    static inline const QString LINKNAME_SEE_ELIGIBLE_OFFERS =
        QStringLiteral("SEE ELIGIBLE OFFERS");
    static inline const QString LINKNAME_ORDER_SALES_TOOLS = QStringLiteral("ORDER SALES TOOLS");
    static inline const QString LINKNAME_ORDER_SUMMARY_CHECKOUT =
        QStringLiteral("OrderSummary:ContinueCheckout");
    // The value ends without a space, so text that follows needs one of its own: with " Offers" it
    // reads "OrderSummary:Continue with Offers".
    static inline const QString LINKNAME_ORDER_SUMMARY_CONTINUE =
        QStringLiteral("OrderSummary:Continue with");
    // Three texts concern brochure packs: "BrochurePacks" here, "BrochurePacksView" as the page
    // key and "ORDER BROCHURE PACKS" in LINKNAME_BROCHURE_PACK. The last member's name differs
    // from this one only by the word ORDER, so the two are easy to swap.
    static inline const QString LINKNAME_ORDER_BROCHURE_PACK = QStringLiteral("BrochurePacks");
    static inline const QString LINKNAME_ORDER_DEMO_ITEMS = QStringLiteral("DemoItems");
    static inline const QString LINKNAME_ORDER_ELIGIBLE_OFFERS = QStringLiteral("Offers");
    static inline const QString LINKNAME_ORDER_REP_MATERIAL = QStringLiteral("RepMaterials");
    static inline const QString LINKNAME_ADDED = QStringLiteral("Added");
    static inline const QString LINKNAME_VIEW_INVOICE = QStringLiteral("ViewInvoice");
    static inline const QString LINKNAME_SHIPPING_ADDRESS = QStringLiteral("Shipping Address");
    static inline const QString LINKNAME_LIST_VIEW = QStringLiteral("ListView");
    static inline const QString LINKNAME_MAP_VIEW = QStringLiteral("MapView");
    // "Acepted" has a single c here, whereas LINKNAME_ACTION_ACCEPTED is "Accepted". A search for
    // the latter word does not find this value, although "Rejected" does occur in the value below.
    static inline const QString LINKNAME_ORDER_ACCEPTED = QStringLiteral("OrderAceptedByRep");
    static inline const QString LINKNAME_ORDER_REJECTED = QStringLiteral("OrderRejectedByRep");
    static inline const QString LINKNAME_NEW_ORDER_CREATED = QStringLiteral("NewOrderCreated");
    static inline const QString LINKNAME_SELECTED = QStringLiteral("Selected");
    // The opt-in texts differ by use: "OPTIN" here, "Rep opt in" as a target, "RepOptInView" as a
    // page key. No two of them are equal, even when case is ignored.
    static inline const QString LINKNAME_OPT_IN = QStringLiteral("OPTIN");
    static inline const QString LINKNAME_OPT_OUT = QStringLiteral("OPTOUT");
    static inline const QString LINKNAME_REP_CONFIRM_OPT_OUT_MODEL =
        QStringLiteral("RepConfirmOptOutModal");
    static inline const QString LINKNAME_REP_OPT_IN_BUTTON_CLICKED =
        QStringLiteral("RepOptInButtonClicked");
    static inline const QString LINKNAME_PEEK_BANNER = QStringLiteral("PeekBanner");
    static inline const QString LINKNAME_BADGING = QStringLiteral("Badging");
    static inline const QString LINKNAME_NOTIFICATION = QStringLiteral("Notification");
    static inline const QString LINKNAME_MENU_ICON = QStringLiteral("MenuIcon");
    static inline const QString LINKNAME_NEW_CUST_PENDING_ORDER_RECEIVED =
        QStringLiteral("NewCustomerPendingOrderReceived");
    // The hyphen has a space on each side, but "CampaignEndingSoon-NoOrders" has no spaces at all,
    // so the two campaign-ending names share no prefix beyond "Campaign".
    static inline const QString LINKNAME_CAMPAIGN_ENDING_SOON_ORDER_PENDING =
        QStringLiteral("Campaign Ending Soon - Orders Pending");
    static inline const QString LINKNAME_ORDER_STATUS_UPDATE =
        QStringLiteral("Order Status Update");
    static inline const QString LINKNAME_CAMPAIGN_ENDING_SOON_NO_ORDERS =
        QStringLiteral("CampaignEndingSoon-NoOrders");
    // Only the member's name has the extra E; the value reads "Available", here and in the next
    // member.
    static inline const QString LINKNAME_NEW_OFFERS_AVAILABELE =
        QStringLiteral("New Offers Available");
    static inline const QString LINKNAME_NEW_CAMPAIGN_AVAILABELE_ORDER_ACCEPTED =
        QStringLiteral("New Campaign Available - Order Accepted");
    static inline const QString LINKNAME_CUSTOMER_CAMPAIGN_OVER_SOON_NO_ORDER =
        QStringLiteral("CustomerCampaignOverSoonNoOrd");
    static inline const QString LINKNAME_CUSTOMER_ORDER_REASSIGNED =
        QStringLiteral("CustomerOrderReassigned");
    static inline const QString LINKNAME_REP_NEW_CUSTOMER_PENDING_ORDER =
        QStringLiteral("RepNewCustomerPendingOrder");
    // This value and the next two begin with a small "rep", while the one above begins with "Rep",
    // so a case-sensitive prefix test splits the group.
    static inline const QString LINKNAME_REP_NEW_CAMPAIGN_START = QStringLiteral("repNewCampStart");
    static inline const QString LINKNAME_REP_NEW_TIMED_OFFER = QStringLiteral("repNewTimedOffer");
    static inline const QString LINKNAME_REP_NEW_QTY_OFFER = QStringLiteral("repNewQtyOffer");
    static inline const QString LINKNAME_ORDER_LIST = QStringLiteral("OrderList");
    static inline const QString LINKNAME_REP_DEALS_OF_THE_DAY = QStringLiteral("DealsOfTheDay");
    static inline const QString LINKNAME_ACTION_VIEW = QStringLiteral("View");
    static inline const QString LINKNAME_ACTION_DISMISS = QStringLiteral("Dismiss");
    static inline const QString LINKNAME_PRODUCT_LIST_VIEW = QStringLiteral("ProductListView");
    static inline const QString LINKNAME_ACTION_ACCEPTED = QStringLiteral("Accepted");
    static inline const QString LINKNAME_ACTION_REJECTED = QStringLiteral("Rejected");
    static inline const QString LINKNAME_MY_MESSAGES = QStringLiteral("MyMessages");
    static inline const QString LINKNAME_PURCHASE_DEALS = QStringLiteral("Purchase deals");
    static inline const QString LINKNAME_CONTINUE_SHOPPING = QStringLiteral("Continue shopping");
    static inline const QString LINKNAME_I_AGREE_BUTTON = QStringLiteral("I agree button");

    // Link types: custom link and download link.
    static inline const QString LINKTYPE_O = QStringLiteral("o");
    // The service also knows "e" for exit links, which has no member here. The letters are lower
    // case and are sent as they are.
    static inline const QString LINKTYPE_D = QStringLiteral("d");

    // Error codes of the error hits that screens raise.
    static inline const QString ERROR_BX_1 = QStringLiteral("BX1");
    // The letters are capitals, so a code put together from BEXA_INITIALS, "bx", and a number
    // would equal none of these.
    static inline const QString ERROR_BX_2 = QStringLiteral("BX2");
    static inline const QString ERROR_BX_3 = QStringLiteral("BX3");
    static inline const QString ERROR_BX_4 = QStringLiteral("BX4");
};
