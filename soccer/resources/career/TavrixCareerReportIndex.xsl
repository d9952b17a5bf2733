<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="utf-8"/>

<xsl:template match="/">
  <div id="CareerReports">
    <h2>Tavrix Career Reports</h2>
    <h3>Team Reports</h3>
    <ul>
      <li><a href="SO_CareerBySeason.html" onclick="return ShowReport('SO_CareerBySeason.xsl', -1)">Player Career by Season</a></li>
      <li><a href="SO_CareerPlayerTotals.html" onclick="return ShowReport('SO_CareerPlayerTotals.xsl', -1)">Player Career Totals</a></li>
      <li><a href="SO_CareerTeamTotals.html" onclick="return ShowReport('SO_CareerTeamTotals.xsl', -1)">Team Career by Season</a></li>
    </ul>
    <h3>Individual Reports</h3>
    <form name="IndividualReports" onsubmit="return false">
      <select name="Roster" size="20">
        <xsl:for-each select="socareer/player[normalize-space(@NUMBER) != 'TM']">
          <option><xsl:value-of select="@NameLastFirst"/></option>
        </xsl:for-each>
      </select>
      <br/>
      <input type="button" name="ViewSinglePlayer" value=" View Single Player by Season" onclick="return ShowSinglePlayer()"/>
    </form>
  </div>
</xsl:template>

</xsl:stylesheet>
